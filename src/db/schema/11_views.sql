/* Views of the expense side: liquidations, payments, and payments through
   payment orders. */

/* Liquidations, one row per liquidation entry. A commitment without parcels
   (SUBEM 0) is liquidated as a whole: NUMSUB 0, date DESPES.DTLIQ, amount
   DESPES.VADEM (an annulment entry liquidated this way reverses a
   liquidation, with its negative amount). A parcel gives its own NUMSUB,
   liquidation date and amount (negative for the annulment of a liquidation),
   and NUMSUBA, the parcel that annuls it. FICHA is the commitment's
   allocation. */
CREATE VIEW VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, FICHA, DATAE, VADEM) AS
SELECT D.PKEMP, CAST(0 AS INTEGER), CAST(NULL AS INTEGER), D.FICHA, D.DTLIQ, D.VADEM
  FROM DESPES D
 WHERE COALESCE(D.SUBEM, 0) = 0
   AND D.DTLIQ IS NOT NULL
UNION ALL
SELECT S.PKEMP, S.NUMSUB, S.NUMSUBA, D.FICHA, S.DATAE, S.VADEM
  FROM DESSUB S
 INNER JOIN DESPES D ON D.PKEMP = S.PKEMP
 WHERE S.DATAE IS NOT NULL;

/* Payments, one row per payment entry: a commitment without parcels paid as
   a whole (NUMSUB 0, DESPES.DTPAG and DESPES.VAPAG; an annulment entry paid
   this way annuls a payment, with its negative amount), or a parcel paid
   (its NUMSUB, DESSUB.DTPAG and DESSUB.VAPAG). FICHA, VINGRUPO and VINCODIGO
   are the commitment's allocation and application link. */
CREATE VIEW VIEWVAPAG (PKEMP, NUMSUB, FICHA, VINGRUPO, VINCODIGO, DTPAG, VAPAG) AS
SELECT D.PKEMP, CAST(0 AS INTEGER), D.FICHA, D.VINGRUPO, D.VINCODIGO, D.DTPAG, D.VAPAG
  FROM DESPES D
 WHERE COALESCE(D.SUBEM, 0) = 0
   AND D.DTPAG IS NOT NULL
UNION ALL
SELECT S.PKEMP, S.NUMSUB, D.FICHA, D.VINGRUPO, D.VINCODIGO, S.DTPAG, S.VAPAG
  FROM DESSUB S
 INNER JOIN DESPES D ON D.PKEMP = S.PKEMP
 WHERE S.DTPAG IS NOT NULL;

/* Payments made through payment orders, one row per order, commitment
   parcel and payment day: VAPAG is what the order's cheque split apportioned
   to the parcel that day (the part withheld as 'DESCONTO' included), DESCO
   the discounts of its cheques. */
CREATE VIEW VIEWVAPAG_ORDPG (ORDPG, PKEMP, NUMSUB, FICHA, DTPAG, VAPAG, DESCO) AS
SELECT R.ORDPG, R.PKEMP, COALESCE(R.NUMSUB, 0), D.FICHA, R.DTLAN,
       SUM(R.VALOR),
       SUM(CASE WHEN UPPER(R.CHEQN) STARTING WITH 'DESCON' THEN 0 ELSE COALESCE(R.DESCO, 0) END)
  FROM RATEIO_PAGAMENTO R
 INNER JOIN DESPES D ON D.PKEMP = R.PKEMP
 GROUP BY R.ORDPG, R.PKEMP, COALESCE(R.NUMSUB, 0), D.FICHA, R.DTLAN;
