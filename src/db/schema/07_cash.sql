/* Banks, bank and cash accounts and their movements.

   DESCON: the accounts. Those whose trial-balance account BALCO begins with
   3111 are cash accounts, all others bank accounts; CLASSZU is the court's
   account kind when set; TIPO the kind of account of the accounting system;
   SALDOINICIAL is the opening balance of the year; CREDI, DEBIT, SALDO and
   DTLAN are the year's totals, balance and last movement date the
   accounting system keeps on the account; DT_INSERIR decides in which
   month's export the account is sent.
   ORDCAI: movements of the accounts. CREDI raises and DEBIT lowers the
   account's balance; the year's opening balance is posted as a movement of
   1 January. DTCONCILIA is the day the bank statement showed the movement
   (null while the bank has not cleared it); the reconciliation procedures
   read it. CHEQORD links a movement to the cheque of a payment order. */

CREATE TABLE BANCOS (
    BANCO VARCHAR(3) NOT NULL,
    NOME  VARCHAR(60),
    CONSTRAINT PK_BANCOS PRIMARY KEY (BANCO)
);

CREATE TABLE DESCON (
    CONTA        VARCHAR(12) NOT NULL,
    EMPRESA      INTEGER,
    BANCO        VARCHAR(3),
    AGENCIA      VARCHAR(6),
    CONTAC       VARCHAR(20),
    RECUR        VARCHAR(16),
    BALCO        VARCHAR(6),
    CLASSZU      VARCHAR(2),
    TIPO         VARCHAR(10),
    VINGRUPO     VARCHAR(3),
    VINCODIGO    VARCHAR(3),
    DTLAN        DATE,
    SALDOINICIAL NUMERIC(15,2),
    CREDI        NUMERIC(15,2),
    DEBIT        NUMERIC(15,2),
    SALDO        NUMERIC(15,2),
    DT_INSERIR   DATE,
    CONSTRAINT PK_DESCON PRIMARY KEY (CONTA)
);

CREATE TABLE ORDCAI (
    CONTA      VARCHAR(12),
    DTLAN      DATE,
    ORDCRE     INTEGER,
    ORDPG      INTEGER,
    NTRANSF    INTEGER,
    CHEQORD    INTEGER,
    CHEQN      VARCHAR(20),
    NOME       VARCHAR(100),
    CREDI      NUMERIC(15,2),
    DEBIT      NUMERIC(15,2),
    DTCONCILIA DATE
);

CREATE INDEX IX_ORDCAI_CONTA ON ORDCAI (CONTA, DTLAN);

CREATE TABLE CHEQORD (
    CHEQORD INTEGER NOT NULL,
    ORDPG   INTEGER,
    CONTA   VARCHAR(12),
    CHEQN   VARCHAR(20),
    VALOR   NUMERIC(15,2),
    CONSTRAINT PK_CHEQORD PRIMARY KEY (CHEQORD)
);
