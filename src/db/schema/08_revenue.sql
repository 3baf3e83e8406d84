/* Revenue.

   RECTAB: the revenue classification, codes in the form "9999.99.99.99"
   (category, origin, species, rubric, paragraph, sub-paragraph, item); an
   upper level is written with zeros in the levels below it.
   RECDIS: revenue accounts ("fichas"). EXTRA 'N' is budget revenue with its
   classification code CODRE and forecast TOTOR; EXTRA 'S' an extra-budget
   revenue account. BALCO_KVB is the court's code related to the account and
   EXP_KVB 'S' marks it for export.
   RECEIT: receipts. A receipt withheld from a payment (a retention) names the
   commitment (PKEMP) and parcel (NUMSUB) it was withheld from. */

CREATE TABLE RECTAB (
    CODRE VARCHAR(13) NOT NULL,
    NOMRE VARCHAR(60),
    CONSTRAINT PK_RECTAB PRIMARY KEY (CODRE)
);

CREATE TABLE RECDIS (
    FICHA     INTEGER NOT NULL,
    EMPRESA   INTEGER,
    EXTRA     VARCHAR(1),
    CODRE     VARCHAR(13),
    BALCO     VARCHAR(6),
    VINGRUPO  VARCHAR(3),
    VINCODIGO VARCHAR(3),
    TOTOR     NUMERIC(15,2),
    BALCO_KVB VARCHAR(18),
    EXP_KVB   VARCHAR(1),
    CONSTRAINT PK_RECDIS PRIMARY KEY (FICHA)
);

CREATE TABLE RECEIT (
    FICHA  INTEGER,
    DTLAN  DATE,
    VAREC  NUMERIC(15,2),
    PKEMP  INTEGER,
    NUMSUB INTEGER
);

CREATE INDEX IX_RECEIT_FICHA ON RECEIT (FICHA, DTLAN);
