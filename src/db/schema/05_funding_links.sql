/* Application links ("vínculos"): groups and codes that classify every
   appropriation, revenue account and bank account by the origin of its funds.
   VINCODIGO_KVB is the court's funding-source code kept beside each link. */

CREATE TABLE VINGRUPO (
    VINGRUPO     VARCHAR(3) NOT NULL,
    VINGRUPONOME VARCHAR(40),
    CONSTRAINT PK_VINGRUPO PRIMARY KEY (VINGRUPO)
);

CREATE TABLE VINCODIGO (
    VINGRUPO      VARCHAR(3) NOT NULL,
    VINCODIGO     VARCHAR(3) NOT NULL,
    VINCODIGONOME VARCHAR(40),
    VINCODIGO_KVB VARCHAR(4),
    CONSTRAINT PK_VINCODIGO PRIMARY KEY (VINGRUPO, VINCODIGO)
);
