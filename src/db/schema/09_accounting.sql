/* Accounting.

   CONPLA: the standard chart of accounts (six-digit codes; a code ending in
   "00" is a synthetic account). CONPLA_VORA: each entity's chart, with the
   insertion date that decides in which month's export the account is sent.
   CONPLA_FUNCAO: the function and operation texts of an account.
   CONDIA: the journal. One row per account line of an entry: IE is the event
   code (34, 35 and 36 are the closing entries), IMP the entry number, SEQ the
   line within the entry, HISTO the history code, DISCRI its text. */

CREATE TABLE CONPLA (
    BALCO VARCHAR(6) NOT NULL,
    TITCO VARCHAR(50),
    D_C   VARCHAR(1),
    CONSTRAINT PK_CONPLA PRIMARY KEY (BALCO)
);

CREATE TABLE CONPLA_VORA (
    EMPRESA    INTEGER NOT NULL,
    BALCO      VARCHAR(6) NOT NULL,
    TITCO      VARCHAR(50),
    D_C        VARCHAR(1),
    DT_INSERIR DATE,
    CONSTRAINT PK_CONPLA_VORA PRIMARY KEY (EMPRESA, BALCO)
);

CREATE TABLE CONPLA_FUNCAO (
    BALCO         VARCHAR(6) NOT NULL,
    FUNCAO        VARCHAR(200),
    FUNCIONAMENTO VARCHAR(200),
    CONSTRAINT PK_CONPLA_FUNCAO PRIMARY KEY (BALCO)
);

CREATE TABLE CONDIA (
    SEQUENCIA  INTEGER NOT NULL,
    EMPRESA    INTEGER,
    DATAE      DATE,
    IE         INTEGER,
    IMP        INTEGER,
    SEQ        INTEGER,
    BALCO      VARCHAR(6),
    TITCO      VARCHAR(50),
    HISTO      INTEGER,
    DISCRI     VARCHAR(250),
    DEBIT      NUMERIC(15,2),
    CREDI      NUMERIC(15,2),
    SALDO      NUMERIC(15,2),
    TIPO       VARCHAR(2),
    TIPO_FINAL VARCHAR(2),
    AUTOMA     VARCHAR(1),
    VINGRUPO   VARCHAR(3),
    VINCODIGO  VARCHAR(3),
    CONSTRAINT PK_CONDIA PRIMARY KEY (SEQUENCIA)
);

CREATE INDEX IX_CONDIA_DATAE ON CONDIA (DATAE);
/* The export's diary check asks for the latest entry date. */
CREATE DESCENDING INDEX IX_CONDIA_DATAE_DESC ON CONDIA (DATAE);
CREATE INDEX IX_CONDIA_BALCO ON CONDIA (BALCO, EMPRESA);
