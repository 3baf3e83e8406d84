/* The client record (one row): fiscal year, municipality, signatories and
   the maintenance-lock flags; and the client's picture for the reports. */

CREATE TABLE CADCLI (
    MEXER     VARCHAR(4),
    CLNT1     VARCHAR(80),
    ENDERE    VARCHAR(80),
    CID       VARCHAR(40),
    EST       VARCHAR(2),
    CGC       VARCHAR(18),
    PRE       VARCHAR(60),
    PREN      VARCHAR(60),
    CON       VARCHAR(60),
    CONN      VARCHAR(60),
    TES       VARCHAR(60),
    TESN      VARCHAR(60),
    AUTORIZC  VARCHAR(60),
    AUTORIZN  VARCHAR(60),
    BLOQBANCO VARCHAR(1),
    BLOQNOME  VARCHAR(60),
    BLOQMSG   VARCHAR(200)
);

CREATE TABLE LOGO (
    LOGO   BLOB SUB_TYPE 0,
    MOSTRA VARCHAR(1)
);
