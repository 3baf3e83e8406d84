/* Selectable procedures of the accounting database: revenue by
   classification level, commitments still to be paid at a date, and the
   bank reconciliation at a date (in the export's and in the annex's form). */

SET TERM ^ ;

/* Budget revenue of a period by classification level, one row per budget
   revenue account (RECDIS with EXTRA 'N'). N1 to N7 are the account's code
   cut after each level of the classification and completed with zeros in
   the form "9999.99.99.99" (so each is a RECTAB code): N1 category, N2
   origin, N3 species, N4 rubric, N5 paragraph, N6 sub-paragraph, N7 the
   account's own code. N3, N4 and N5 are null when the code has only zeros at
   that level (the code is classified directly under the level above).
   NOME1 to NOME7 are the RECTAB names of those codes. ORCADA_INICIAL is the
   forecast; ORCADA_ATUAL the updated forecast, which equals it (the database
   keeps no forecast updates); MES the receipts from DTINI to DTFIM; ATUAL the
   receipts of the year up to DTFIM; DIF_MAIS and DIF_MENOS what ATUAL lies
   above or below ORCADA_ATUAL. */
CREATE PROCEDURE RECEITA_NIVEL (DTINI DATE, DTFIM DATE)
RETURNS (
    FICHA          INTEGER,
    N1             VARCHAR(13),
    N2             VARCHAR(13),
    N3             VARCHAR(13),
    N4             VARCHAR(13),
    N5             VARCHAR(13),
    N6             VARCHAR(13),
    N7             VARCHAR(13),
    NOME1          VARCHAR(60),
    NOME2          VARCHAR(60),
    NOME3          VARCHAR(60),
    NOME4          VARCHAR(60),
    NOME5          VARCHAR(60),
    NOME6          VARCHAR(60),
    NOME7          VARCHAR(60),
    ORCADA_INICIAL NUMERIC(15,2),
    ORCADA_ATUAL   NUMERIC(15,2),
    MES            NUMERIC(15,2),
    ATUAL          NUMERIC(15,2),
    DIF_MAIS       NUMERIC(15,2),
    DIF_MENOS      NUMERIC(15,2))
AS
DECLARE VARIABLE MODELO VARCHAR(13) = '0000.00.00.00';
DECLARE VARIABLE CODIGO VARCHAR(13);
BEGIN
    FOR SELECT R.FICHA, TRIM(R.CODRE), COALESCE(R.TOTOR, 0)
          FROM RECDIS R
         WHERE R.EXTRA = 'N'
           AND R.CODRE IS NOT NULL
         ORDER BY R.CODRE, R.FICHA
          INTO :FICHA, :CODIGO, :ORCADA_INICIAL
    DO BEGIN
        CODIGO = CODIGO || SUBSTRING(MODELO FROM CHAR_LENGTH(CODIGO) + 1);
        N1 = SUBSTRING(CODIGO FROM 1 FOR 1) || SUBSTRING(MODELO FROM 2);
        N2 = SUBSTRING(CODIGO FROM 1 FOR 2) || SUBSTRING(MODELO FROM 3);
        N3 = CASE WHEN SUBSTRING(CODIGO FROM 3 FOR 1) <> '0'
                  THEN SUBSTRING(CODIGO FROM 1 FOR 3) || SUBSTRING(MODELO FROM 4) END;
        N4 = CASE WHEN SUBSTRING(CODIGO FROM 4 FOR 1) <> '0'
                  THEN SUBSTRING(CODIGO FROM 1 FOR 4) || SUBSTRING(MODELO FROM 5) END;
        N5 = CASE WHEN SUBSTRING(CODIGO FROM 6 FOR 2) <> '00'
                  THEN SUBSTRING(CODIGO FROM 1 FOR 7) || SUBSTRING(MODELO FROM 8) END;
        N6 = SUBSTRING(CODIGO FROM 1 FOR 10) || SUBSTRING(MODELO FROM 11);
        N7 = CODIGO;
        NOME1 = (SELECT T.NOMRE FROM RECTAB T WHERE T.CODRE = :N1);
        NOME2 = (SELECT T.NOMRE FROM RECTAB T WHERE T.CODRE = :N2);
        NOME3 = (SELECT T.NOMRE FROM RECTAB T WHERE T.CODRE = :N3);
        NOME4 = (SELECT T.NOMRE FROM RECTAB T WHERE T.CODRE = :N4);
        NOME5 = (SELECT T.NOMRE FROM RECTAB T WHERE T.CODRE = :N5);
        NOME6 = (SELECT T.NOMRE FROM RECTAB T WHERE T.CODRE = :N6);
        NOME7 = (SELECT T.NOMRE FROM RECTAB T WHERE T.CODRE = :N7);
        ORCADA_ATUAL = ORCADA_INICIAL;
        SELECT COALESCE(SUM(CASE WHEN E.DTLAN >= :DTINI THEN E.VAREC ELSE 0 END), 0),
               COALESCE(SUM(E.VAREC), 0)
          FROM RECEIT E
         WHERE E.FICHA = :FICHA
           AND E.DTLAN <= :DTFIM
          INTO :MES, :ATUAL;
        DIF_MAIS = MAXVALUE(ATUAL - ORCADA_ATUAL, 0);
        DIF_MENOS = MAXVALUE(ORCADA_ATUAL - ATUAL, 0);
        SUSPEND;
    END
END^

/* Commitments still to be paid at a date, one row per commitment (DESPES
   with a positive VADEM dated up to DATA_POSICAO) whose amount to pay is
   above zero. VADEM is the committed amount; APAGAR the amount still to pay:
   VADEM plus its annulment entries (PKEMPA) less the payments (VIEWVAPAG) of
   the commitment and of its annulment entries, all dated up to the date.
   PROCESSADO is the part of APAGAR already liquidated (VIEWLIQ up to the
   date, less what was paid), NPROCESSADO the part not liquidated. CATEC is
   the element the commitment had in its year of origin when it was carried
   over, otherwise its allocation's element.
   The sums are taken in one grouped pass: MEMBROS pairs each commitment with
   the entries that count for it (itself, and every entry dated up to the
   date that names it in PKEMPA; UNION keeps an entry that names itself
   once), MOVIMENTO sums the liquidations and payments of each entry, and
   TOTAIS adds them up per commitment, with the annulments (the members with
   a negative VADEM). */
CREATE PROCEDURE CALCULA_APAGAR (DATA_POSICAO DATE)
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
    FOR WITH
        MEMBROS (DONO, MEMBRO, VADEM) AS (
            SELECT D.PKEMP, D.PKEMP, D.VADEM
              FROM DESPES D
             WHERE D.VADEM > 0
               AND D.DATAE <= :DATA_POSICAO
            UNION
            SELECT A.PKEMPA, A.PKEMP, A.VADEM
              FROM DESPES A
             WHERE A.PKEMPA IS NOT NULL
               AND A.DATAE <= :DATA_POSICAO),
        MOVIMENTO (PKEMP, LIQUIDADO, PAGO) AS (
            SELECT M.PKEMP, SUM(M.LIQUIDADO), SUM(M.PAGO)
              FROM (SELECT L.PKEMP, L.VADEM, CAST(0 AS NUMERIC(15,2))
                      FROM VIEWLIQ L
                     WHERE L.DATAE <= :DATA_POSICAO
                    UNION ALL
                    SELECT P.PKEMP, CAST(0 AS NUMERIC(15,2)), P.VAPAG
                      FROM VIEWVAPAG P
                     WHERE P.DTPAG <= :DATA_POSICAO) M (PKEMP, LIQUIDADO, PAGO)
             GROUP BY M.PKEMP),
        TOTAIS (PKEMP, ANULADO, LIQUIDADO, PAGO) AS (
            SELECT M.DONO,
                   SUM(CASE WHEN M.VADEM < 0 THEN M.VADEM ELSE 0 END),
                   SUM(E.LIQUIDADO),
                   SUM(E.PAGO)
              FROM MEMBROS M
              LEFT JOIN MOVIMENTO E ON E.PKEMP = M.MEMBRO
             GROUP BY M.DONO)
    SELECT D.PKEMP, D.NEMPG, D.FICHA, D.CODIF, COALESCE(D.CATEC_ANT, X.CATEC), D.VADEM,
           T.ANULADO, COALESCE(T.LIQUIDADO, 0), COALESCE(T.PAGO, 0)
      FROM DESPES D
     INNER JOIN TOTAIS T ON T.PKEMP = D.PKEMP
      LEFT JOIN DESDIS X ON X.FICHA = D.FICHA
     WHERE D.VADEM > 0
       AND D.DATAE <= :DATA_POSICAO
     ORDER BY D.NEMPG, D.PKEMP
      INTO :PKEMP, :NEMPG, :FICHA, :CODIF, :CATEC, :VADEM, :ANULADO, :LIQUIDADO, :PAGO
    DO BEGIN
        APAGAR = VADEM + ANULADO - PAGO;
        IF (APAGAR > 0) THEN
        BEGIN
            PROCESSADO = MINVALUE(MAXVALUE(LIQUIDADO - PAGO, 0), APAGAR);
            NPROCESSADO = APAGAR - PROCESSADO;
            SUSPEND;
        END
    END
END^

/* Bank reconciliation items at a date, for every bank account (DESCON rows
   whose BALCO does not begin with 3111), in account order. Per account:
   GRUPO 0, the balance in the books at the date (SALDO); GRUPO 1, each
   movement that raised the account (CREDI) up to the date and that the bank
   had not yet shown by then (ORDCAI.DTCONCILIA null or later): deposits not
   yet credited by the bank; GRUPO 2, likewise each movement that lowered it
   (DEBIT): cheques and debits not yet debited by the bank; GRUPO 5, the
   balance the bank shows (SALDO). Item rows carry the movement's history
   (NOME), date (DTLAN) and cheque (CHEQN); SALDO runs from the books'
   balance to the bank's: a pending deposit is taken off, a pending cheque
   added back. GRUPO 3 and 4 (credits and debits the bank made that the
   books lack) do not arise: the database keeps no bank statements. */
CREATE PROCEDURE CONCILIA (DATA_POSICAO DATE)
RETURNS (
    CONTA VARCHAR(12),
    GRUPO INTEGER,
    NOME  VARCHAR(100),
    DTLAN DATE,
    CHEQN VARCHAR(20),
    CREDI NUMERIC(15,2),
    DEBIT NUMERIC(15,2),
    SALDO NUMERIC(15,2))
AS
BEGIN
    FOR SELECT C.CONTA
          FROM DESCON C
         WHERE C.BALCO IS NULL OR C.BALCO NOT LIKE '3111%'
         ORDER BY C.CONTA
          INTO :CONTA
    DO BEGIN
        SELECT COALESCE(SUM(O.CREDI), 0) - COALESCE(SUM(O.DEBIT), 0)
          FROM ORDCAI O
         WHERE O.CONTA = :CONTA
           AND O.DTLAN <= :DATA_POSICAO
          INTO :SALDO;
        GRUPO = 0;
        NOME = 'SALDO CONTABIL';
        DTLAN = DATA_POSICAO;
        CHEQN = NULL;
        CREDI = 0;
        DEBIT = 0;
        SUSPEND;

        GRUPO = 1;
        DEBIT = 0;
        FOR SELECT O.NOME, O.DTLAN, O.CHEQN, O.CREDI
              FROM ORDCAI O
             WHERE O.CONTA = :CONTA
               AND O.DTLAN <= :DATA_POSICAO
               AND (O.DTCONCILIA IS NULL OR O.DTCONCILIA > :DATA_POSICAO)
               AND O.CREDI <> 0
             ORDER BY O.DTLAN
              INTO :NOME, :DTLAN, :CHEQN, :CREDI
        DO BEGIN
            SALDO = SALDO - CREDI;
            SUSPEND;
        END

        GRUPO = 2;
        CREDI = 0;
        FOR SELECT O.NOME, O.DTLAN, O.CHEQN, O.DEBIT
              FROM ORDCAI O
             WHERE O.CONTA = :CONTA
               AND O.DTLAN <= :DATA_POSICAO
               AND (O.DTCONCILIA IS NULL OR O.DTCONCILIA > :DATA_POSICAO)
               AND O.DEBIT <> 0
             ORDER BY O.DTLAN
              INTO :NOME, :DTLAN, :CHEQN, :DEBIT
        DO BEGIN
            SALDO = SALDO + DEBIT;
            SUSPEND;
        END

        GRUPO = 5;
        NOME = 'SALDO BANCARIO';
        DTLAN = DATA_POSICAO;
        CHEQN = NULL;
        CREDI = 0;
        DEBIT = 0;
        SUSPEND;
    END
END^

/* The bank reconciliation of CONCILIA in the form the reconciliation annex
   prints, for every bank account: GRUPO 1 the opening line (the books'
   balance), 2 the deposits not yet credited by the bank (CREDIT), 3 the
   cheques not yet debited by the bank (DEBIT), 6 the closing line (the
   reconciled balance the bank shows). DATA is the row's date, CHEQUE its
   document, SALDO the balance carried on the row. */
CREATE PROCEDURE CONCILIACAO (DATA_POSICAO DATE)
RETURNS (
    CONTA  VARCHAR(12),
    GRUPO  INTEGER,
    DATA   DATE,
    CHEQUE VARCHAR(20),
    CREDIT NUMERIC(15,2),
    DEBIT  NUMERIC(15,2),
    SALDO  NUMERIC(15,2))
AS
BEGIN
    FOR SELECT C.CONTA, C.GRUPO, C.DTLAN, C.CHEQN, C.CREDI, C.DEBIT, C.SALDO
          FROM CONCILIA(:DATA_POSICAO) C
          INTO :CONTA, :GRUPO, :DATA, :CHEQUE, :CREDIT, :DEBIT, :SALDO
    DO BEGIN
        GRUPO = CASE GRUPO WHEN 0 THEN 1 WHEN 1 THEN 2 WHEN 2 THEN 3 ELSE 6 END;
        SUSPEND;
    END
END^

SET TERM ; ^
