/* Stores: materials, destinations (units and sectors that receive material)
   with their cost centres, requisitions and their items. A requisition is an
   entry (ENTR 'S') or an exit (SAID 'S') dated DATAE and served on DTPAG; an
   item moves QUAN1 in (worth VATO1) or QUAN2 out of a material for a cost
   centre. */

CREATE TABLE CADEST (
    CADPRO VARCHAR(20) NOT NULL,
    DISC1  VARCHAR(100),
    UNID1  VARCHAR(10),
    CONSTRAINT PK_CADEST PRIMARY KEY (CADPRO)
);

CREATE TABLE DESTINO (
    COD     VARCHAR(9) NOT NULL,
    DESTI   VARCHAR(60),
    RESP    VARCHAR(60),
    EMPRESA INTEGER,
    CONSTRAINT PK_DESTINO PRIMARY KEY (COD)
);

CREATE TABLE CENTROCUSTO (
    CODCCUSTO INTEGER NOT NULL,
    DESCR     VARCHAR(60),
    DESTINO   VARCHAR(9),
    CONSTRAINT PK_CENTROCUSTO PRIMARY KEY (CODCCUSTO)
);

CREATE TABLE REQUI (
    REQUI INTEGER NOT NULL,
    DATAE DATE,
    DTPAG DATE,
    ENTR  VARCHAR(1),
    SAID  VARCHAR(1),
    CONSTRAINT PK_REQUI PRIMARY KEY (REQUI)
);

CREATE TABLE ICADREQ (
    REQUI     INTEGER,
    CADPRO    VARCHAR(20),
    CODCCUSTO INTEGER,
    QUAN1     NUMERIC(15,4),
    QUAN2     NUMERIC(15,4),
    VATO1     NUMERIC(15,2)
);
