/* Planning and budget law: the multi-year plan and budget guidelines laws
   (PPA_CADASTRO, one approved row per module), programmes with their
   objectives, actions (projects and activities), the budget parameters with
   the budget law, the decrees that open additional credits, and public works.
   DT_INSERIR is the insertion date that decides in which month's export a
   programme or action is sent. */

CREATE TABLE PPA_CADASTRO (
    MODULO    VARCHAR(3) NOT NULL,
    TIPO_LANC VARCHAR(2) NOT NULL,
    LEI       VARCHAR(10),
    DTAPROV   DATE,
    CONSTRAINT PK_PPA_CADASTRO PRIMARY KEY (MODULO, TIPO_LANC)
);

CREATE TABLE TABPROGRAMA (
    PROGRAMA   VARCHAR(4) NOT NULL,
    NOME       VARCHAR(150),
    DT_INSERIR DATE,
    CONSTRAINT PK_TABPROGRAMA PRIMARY KEY (PROGRAMA)
);

CREATE TABLE PPATABPROGRAMAS (
    PROGRAMA  VARCHAR(4) NOT NULL,
    OBJETIVOS VARCHAR(1000),
    CONSTRAINT PK_PPATABPROGRAMAS PRIMARY KEY (PROGRAMA)
);

CREATE TABLE TABPROJATIV (
    PROJATIV   VARCHAR(4) NOT NULL,
    NOME       VARCHAR(150),
    DT_INSERIR DATE,
    CONSTRAINT PK_TABPROJATIV PRIMARY KEY (PROJATIV)
);

/* One row: the budget law, its date and the percentage of the forecast
   revenue it authorises for supplementary credits. */
CREATE TABLE PARAMORC (
    LEI   VARCHAR(8),
    DTLEI DATE,
    PERCE NUMERIC(9,2)
);

/* Decrees opening additional credits; LEI is the authorising law when it is
   not the budget law. */
CREATE TABLE CADDECRETO (
    DECRETO VARCHAR(10) NOT NULL,
    DTLAN   DATE,
    LEI     VARCHAR(8),
    DTLEI   DATE,
    CONSTRAINT PK_CADDECRETO PRIMARY KEY (DECRETO)
);

CREATE TABLE CADOBRA (
    SEQUENCIAL INTEGER NOT NULL,
    NUMERO     VARCHAR(20),
    ANO        INTEGER,
    CONSTRAINT PK_CADOBRA PRIMARY KEY (SEQUENCIAL)
);
