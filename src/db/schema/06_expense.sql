/* Budget and extra-budget expense.

   DESDIS: expense allocations ("fichas"). EXTRA 'N' is a budget
   appropriation (unit, function-programme code CFPRO "FF.SSS.PPPP.AAAA",
   expense element CATEC "C.G.MM.EE.DD", initial amount DOTAC), EXTRA 'S' an
   extra-budget expense account. An appropriation whose trial-balance account
   BALCO begins with 3211 holds commitments carried over from earlier years.
   CREDITO is the credit type ('OR' ordinary, 'ES' special) and ESPECIAL the
   special-credit flag. BALCO_KVB and EXP_KVB relate an extra-budget account
   to the court's code and mark it for export.
   DESORC: the unit and action pairs of each entity's budget.
   DESALD: credit movements of the appropriations by decree; IE is the
   funding of the movement (1 annulment of appropriations, 2 excess of
   revenue, 3 financial surplus, 4 credit operation, 5 other sources, above 5
   reallocations); an annulment moves a negative VALOR.
   DESPES: commitments. A positive VADEM is a commitment; a negative VADEM is
   an annulment entry that points by PKEMPA to the commitment it reduces.
   A commitment without parcels (SUBEM 0) is liquidated as a whole (DTLIQ)
   and paid as a whole (DTPAG, VAPAG); one with parcels is liquidated and paid
   through its DESSUB rows. The _ANT columns keep the unit, function-programme
   code and element a carried-over commitment had in its year of origin.
   DESSUB: parcels (sub-commitments) of a commitment: NUMSUB numbers them from
   1, DATAE and VADEM are the parcel's liquidation (negative for the
   annulment of a liquidation), NUMSUBA on an annulled parcel names the
   parcel that annuls it, DTPAG and VAPAG its payment, DOC its document.
   ORDPAG and RATEIO_PAGAMENTO: payment orders (COMP 'S' when they pay
   commitments) and the split of each order's cheques and accounts. A split
   row apportioned to a commitment parcel carries ID (the apportionment entry)
   and PKEMP/NEMPG/NUMSUB; ID is null while the cheque is not apportioned.
   CHEQN 'DESCONTO' marks the part withheld from the payment. */

CREATE TABLE DESDIS (
    FICHA      INTEGER NOT NULL,
    EMPRESA    INTEGER,
    EXTRA      VARCHAR(1),
    CODLO      VARCHAR(7),
    PODER      VARCHAR(2),
    ORGAO      VARCHAR(2),
    UNIDADE    VARCHAR(3),
    FUNCAO     VARCHAR(2),
    SUBFUNCAO  VARCHAR(3),
    PROGRAMA   VARCHAR(4),
    PROJATIV   VARCHAR(4),
    CFPRO      VARCHAR(16),
    CATEGORIA  VARCHAR(1),
    GRUPO      VARCHAR(1),
    MODALIDADE VARCHAR(2),
    ELEMENTO   VARCHAR(2),
    CATEC      VARCHAR(12),
    DOTAC      NUMERIC(15,2),
    CREDITO    VARCHAR(2),
    ESPECIAL   VARCHAR(1),
    BALCO      VARCHAR(6),
    VINGRUPO   VARCHAR(3),
    VINCODIGO  VARCHAR(3),
    BALCO_KVB  VARCHAR(18),
    EXP_KVB    VARCHAR(1),
    DT_INSERIR DATE,
    CONSTRAINT PK_DESDIS PRIMARY KEY (FICHA)
);

CREATE TABLE DESORC (
    EMPRESA  INTEGER NOT NULL,
    CODLO    VARCHAR(7) NOT NULL,
    PROJATIV VARCHAR(4) NOT NULL,
    CONSTRAINT PK_DESORC PRIMARY KEY (EMPRESA, CODLO, PROJATIV)
);

CREATE TABLE DESALD (
    FICHA   INTEGER,
    DECRETO VARCHAR(10),
    IE      INTEGER,
    VALOR   NUMERIC(15,2),
    DTLAN   DATE
);

CREATE TABLE DESFOR (
    CODIF INTEGER NOT NULL,
    NOME  VARCHAR(80),
    INSMF VARCHAR(18),
    CEPCI VARCHAR(60),
    UF    VARCHAR(2),
    CONSTRAINT PK_DESFOR PRIMARY KEY (CODIF)
);

CREATE TABLE DESPES (
    PKEMP      INTEGER NOT NULL,
    PKEMPA     INTEGER,
    NEMPG      INTEGER,
    FICHA      INTEGER,
    CODIF      INTEGER,
    VINGRUPO   VARCHAR(3),
    VINCODIGO  VARCHAR(3),
    CATEGORIA  VARCHAR(1),
    GRUPO      VARCHAR(1),
    MODALIDADE VARCHAR(2),
    ELEMENTO   VARCHAR(2),
    DESDOBRO   VARCHAR(2),
    TPEM       VARCHAR(2),
    LICIT      VARCHAR(60),
    NUMLIC     VARCHAR(20),
    PROC       VARCHAR(20),
    DOCUM      VARCHAR(20),
    CODOBRA    INTEGER,
    DATAE      DATE,
    VADEM      NUMERIC(15,2),
    SUBEM      INTEGER DEFAULT 0,
    DTLIQ      DATE,
    DTPAG      DATE,
    VAPAG      NUMERIC(15,2),
    PRODU      BLOB SUB_TYPE TEXT,
    CODLO_ANT  VARCHAR(7),
    CFPRO_ANT  VARCHAR(16),
    CATEC_ANT  VARCHAR(12),
    CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP)
);

CREATE INDEX IX_DESPES_PKEMPA ON DESPES (PKEMPA);

CREATE TABLE DESSUB (
    PKEMP   INTEGER NOT NULL,
    NUMSUB  INTEGER NOT NULL,
    NUMSUBA INTEGER,
    DOC     VARCHAR(20),
    DATAE   DATE,
    VADEM   NUMERIC(15,2),
    DTPAG   DATE,
    VAPAG   NUMERIC(15,2),
    CONSTRAINT PK_DESSUB PRIMARY KEY (PKEMP, NUMSUB)
);

/* Invoices of a commitment. */
CREATE TABLE NOTA (
    PKEMP INTEGER,
    NOTA  VARCHAR(20),
    SERIE VARCHAR(5)
);

CREATE TABLE ORDPAG (
    ORDPG INTEGER NOT NULL,
    COMP  VARCHAR(1),
    DTPAG DATE,
    CONSTRAINT PK_ORDPAG PRIMARY KEY (ORDPG)
);

CREATE TABLE RATEIO_PAGAMENTO (
    ID      INTEGER,
    ORDPG   INTEGER,
    ITEM    INTEGER,
    PKEMP   INTEGER,
    NEMPG   INTEGER,
    NUMSUB  INTEGER,
    EMPRESA INTEGER,
    CONTA   VARCHAR(12),
    CHEQN   VARCHAR(20),
    DTLAN   DATE,
    VALOR   NUMERIC(15,2),
    DESCO   NUMERIC(15,2),
    ANULA   VARCHAR(1)
);

/* Payment splits are read by payment date (the month's checks and files),
   by commitment (retentions of carry-overs), by payment order and by
   commitment number and parcel (the amount paid of each parcel). */
CREATE INDEX IX_RATEIO_PAGAMENTO_DTLAN ON RATEIO_PAGAMENTO (DTLAN);
CREATE INDEX IX_RATEIO_PAGAMENTO_PKEMP ON RATEIO_PAGAMENTO (PKEMP);
CREATE INDEX IX_RATEIO_PAGAMENTO_ORDPG ON RATEIO_PAGAMENTO (ORDPG);
CREATE INDEX IX_RATEIO_PAGAMENTO_NEMPG ON RATEIO_PAGAMENTO (NEMPG, NUMSUB);
CREATE INDEX IX_ORDPAG_DTPAG ON ORDPAG (DTPAG);
