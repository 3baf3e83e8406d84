#pragma once

namespace kvbzu::test {

// The remains-to-pay procedure computed commitment by commitment: for each
// commitment, its annulments, liquidations and payments are summed by
// statements of their own. Slow on a large database (each commitment reads
// the liquidation and payment views whole), but plain to read: the installed
// procedure, which sums them in one grouped pass, must give the same rows.
inline const char* const kRemainsToPayByCommitment = R"sql(
CREATE PROCEDURE CALCULA_APAGAR_POR_EMPENHO (DATA_POSICAO DATE)
RETURNS (
    PKEMP       INTEGER,
    NEMPG       INTEGER,
    FICHA       INTEGER,
    CODIF       INTEGER,
    CATEC       VARCHAR(12),
    VADEM       NUMERIC(15,2),
    APAGAR      NUMERIC(15,2),
    PROCESSADO  NUMERIC(15,2),
    NPROCESSADO NUMERIC(15,2))
AS
DECLARE VARIABLE ANULADO NUMERIC(15,2);
DECLARE VARIABLE LIQUIDADO NUMERIC(15,2);
DECLARE VARIABLE PAGO NUMERIC(15,2);
BEGIN
    FOR SELECT D.PKEMP, D.NEMPG, D.FICHA, D.CODIF, COALESCE(D.CATEC_ANT, X.CATEC), D.VADEM
          FROM DESPES D
          LEFT JOIN DESDIS X ON X.FICHA = D.FICHA
         WHERE D.VADEM > 0
           AND D.DATAE <= :DATA_POSICAO
         ORDER BY D.NEMPG, D.PKEMP
          INTO :PKEMP, :NEMPG, :FICHA, :CODIF, :CATEC, :VADEM
    DO BEGIN
        SELECT COALESCE(SUM(A.VADEM), 0)
          FROM DESPES A
         WHERE A.PKEMPA = :PKEMP
           AND A.VADEM < 0
           AND A.DATAE <= :DATA_POSICAO
          INTO :ANULADO;
        SELECT COALESCE(SUM(L.VADEM), 0)
          FROM VIEWLIQ L
         WHERE L.DATAE <= :DATA_POSICAO
           AND (L.PKEMP = :PKEMP
                OR L.PKEMP IN (SELECT A.PKEMP FROM DESPES A
                                WHERE A.PKEMPA = :PKEMP AND A.DATAE <= :DATA_POSICAO))
          INTO :LIQUIDADO;
        SELECT COALESCE(SUM(P.VAPAG), 0)
          FROM VIEWVAPAG P
         WHERE P.DTPAG <= :DATA_POSICAO
           AND (P.PKEMP = :PKEMP
                OR P.PKEMP IN (SELECT A.PKEMP FROM DESPES A
                                WHERE A.PKEMPA = :PKEMP AND A.DATAE <= :DATA_POSICAO))
          INTO :PAGO;
        APAGAR = VADEM + ANULADO - PAGO;
        IF (APAGAR > 0) THEN
        BEGIN
            PROCESSADO = MINVALUE(MAXVALUE(LIQUIDADO - PAGO, 0), APAGAR);
            NPROCESSADO = APAGAR - PROCESSADO;
            SUSPEND;
        END
    END
END)sql";

} // namespace kvbzu::test
