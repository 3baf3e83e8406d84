/* The municipality's accounting entities (prefeitura, câmara, funds) and its
   budget organisation: powers, organs within a power, and budget units.
   An accounting unit code CODLO has seven characters; characters 2 to 6 are
   the five-character budget unit code the court uses. Units of power 99 are
   not budget units (they carry the extra-budget accounts). */

CREATE TABLE TABEMPRESA (
    EMPRESA   INTEGER NOT NULL,
    NOME      VARCHAR(80),
    CODAUDESP INTEGER,
    CONSTRAINT PK_TABEMPRESA PRIMARY KEY (EMPRESA)
);

CREATE TABLE TABPODER (
    PODER VARCHAR(2) NOT NULL,
    NOME  VARCHAR(60),
    CONSTRAINT PK_TABPODER PRIMARY KEY (PODER)
);

CREATE TABLE TABORGAO (
    PODER VARCHAR(2) NOT NULL,
    ORGAO VARCHAR(2) NOT NULL,
    NOME  VARCHAR(60),
    CONSTRAINT PK_TABORGAO PRIMARY KEY (PODER, ORGAO)
);

CREATE TABLE TABUNIDADE (
    CODLO      VARCHAR(7) NOT NULL,
    NOME       VARCHAR(60),
    PODER      VARCHAR(2),
    DT_INSERIR DATE,
    CONSTRAINT PK_TABUNIDADE PRIMARY KEY (CODLO)
);
