/*
 * Keeps, as one fixed list, every SQL text the accounting export program sends, each paired with a
 * label for the screen, export file or annex and the step that issues it. programStatements builds
 * the list inside a function-local static. The period strings, the entity value and the shared SQL
 * fragments are locals concatenated into the texts on the first call, so editing one fragment
 * changes every statement assembled from it. Callers receive a const reference to that single
 * vector, grouped as start-up, registers, relationships and adjustments, export checks, files 1 to
 * 41, and annexes.
 */
#pragma once

#include <string>
#include <vector>

namespace kvbzu::test {

// One SQL statement the program issues against the accounting database, as
// the program builds it: fixed text with the reference period (March 2012),
// the entity (1) and the keys spliced in. `use` names where the program
// issues it.
struct ProgramStatement {
    // Free-text label in the program's own language: the screen, register, export file number or
    // annex, then a dash and the step within it, as in 'arquivo 17 - pagamentos'. Entries from one
    // screen repeat its prefix instead of nesting. Neither the struct nor the list requires two
    // labels to differ, so a label is a description to read, not a key to look up by.
    std::string use;
    // The finished statement with every value spliced in, and its spacing kept as the
    // concatenation leaves it, doubled spaces included. The UPDATEs of the relationship and
    // adjustment screens keep '?' markers, and the data-module lookups keep :CODIGO or
    // :REFERENCIA, so those texts hold parameters rather than values. Dates appear as dotted
    // day.month.year in the export files and several annexes, and as month/day/year in annexes I,
    // III and IV, so a text's date form depends on where it is issued.
    std::string text;
};

// Every statement of the registers, mappings, export files and annexes.
// Statements whose text is fixed by the program appear as it writes them;
// those the program composes from rules (the annexes' sums) appear in the
// form they take, so that every table, column, view and procedure they name
// is checked as well.
inline const std::vector<ProgramStatement>& programStatements()
{
    // Export window: period texts and the entity filter value.
    const std::string I = "'01.03.2012'";
    const std::string F = "'31.03.2012'";
    // Start of the year in the same form as I. Only the inscribed-remainders statement of file 22
    // uses it, as the argument of CALCULA_APAGAR, so that file's amounts are computed as of the
    // year start while its other conditions carry no date at all. The January variants of files 7
    // and 38 do not use it: the first has no date filter, and the second writes its own month-end
    // literal.
    const std::string IJan = "'01.01.2012'";
    // Entity number spliced without quotes, giving conditions such as D.EMPRESA = 1. Only
    // statements built by concatenation follow it. The relationship filters and the
    // current-account list write =01 inline, the annex II movement writes = 01, and the other
    // annexes write the quoted '01', so changing E leaves all of those as they are. Files 2 and 39
    // LEFT JOIN TABUNIDADE to DESORC yet test D.EMPRESA = E in WHERE, so a unit with no DESORC row
    // for this entity is excluded, as with an inner join.
    const std::string E = "1";
    // Annex selection: the same month, in the forms the annexes write.
    const std::string aIni = "'03/01/2012'";
    const std::string aFim = "'03/31/2012'";
    const std::string aIniPt = "'01.03.2012'";
    // Inclusive end of the annex month in dotted form. It closes the RECEITA_NIVEL calls of annex
    // V, both through receitaNivel and in the inline totals, and the movement queries of annexes
    // II and VII. It never serves as a strict bound, so rows dated on it fall inside the month.
    // The annex V totals spell the call out instead of using receitaNivel, so a change to the
    // call's shape must be made in both places.
    const std::string aFimPt = "'31.03.2012'";

    // Head of the political-agent register list and its two searches. The CASE turns the TIPO
    // codes '1' to '5' into role names; with no ELSE, any other or null TIPO comes back as NULL.
    // The string ends with a space, so the searches append WHERE directly. The separate 'pesquisa
    // de agentes políticos' entry writes the same CASE inline with single spaces, so a change to
    // the role names must be made there too.
    const std::string agentesBase =
        "SELECT   CODIGO, CPF, NOME,   CASE TIPO     WHEN '1' THEN 'PREFEITO'     WHEN '2' THEN 'VICE-PREFEITO'     "
        "WHEN '3' THEN 'VEREADOR'     WHEN '4' THEN 'VEREADOR-PRESIDENTE'     WHEN '5' THEN 'SECRETARIO MUNICIPAL'   "
        "END AS TIPO FROM KVBZU_AGENTEPOLITICO ";
    // Head of the budget-unit searches. SUBSTRING(CODLO FROM 2 FOR 5) keeps characters 2 to 6, so
    // a CODLO of '0201001' is listed as '20100', and DISTINCT merges units that share that
    // shortened code and name. PODER <> 99 drops rows with PODER 99, and also rows where PODER is
    // null, since the comparison is then unknown. The appended code search tests CODLO in WHERE,
    // where the select alias is not visible, so it matches the full stored code. The register's
    // unit lookup, by contrast, applies the SUBSTRING explicitly.
    const std::string unidadesBase =
        "SELECT DISTINCT SUBSTRING(CODLO FROM 2 FOR 5) AS CODLO, NOME FROM TABUNIDADE WHERE PODER <> 99 ";
    // Head of the budget-revenue relationship grid: RECDIS rows flagged EXTRA='N', named through
    // RECTAB. The INNER JOIN leaves out any RECDIS row whose CODRE has no RECTAB entry, so such a
    // row is never listed in this grid. The string ends with a space, so the opening entry appends
    // 'order by RECDIS.CODRE' directly. The filtered entry is written out in full with its own
    // spacing and orders by BALCO instead, so edits here reach only the opening grid.
    const std::string receitaOrcamentaria =
        "SELECT RECDIS.BALCO_KVB, RECDIS.FICHA, RECDIS.CODRE, RECTAB.NOMRE, RECDIS.BALCO, RECDIS.EMPRESA, "
        "RECDIS.EXP_KVB FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE=RECDIS.CODRE WHERE RECDIS.EXTRA='N' ";
    // Same columns and join as the budget-revenue head, but for EXTRA='S'. Only the opening entry
    // uses it, ordering by RECDIS.BALCO. The filtered entry repeats the text with a BALCO NOT LIKE
    // '1111%' test and RECDIS.EMPRESA =01 added, so a column added here must be added there as
    // well to keep both views of the grid alike.
    const std::string receitaExtra =
        "SELECT RECDIS.BALCO_KVB, RECDIS.FICHA, RECDIS.CODRE, RECTAB.NOMRE, RECDIS.BALCO, RECDIS.EMPRESA, "
        "RECDIS.EXP_KVB  FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE=RECDIS.CODRE WHERE RECDIS.EXTRA='S' ";
    // Counts, as TOT, the rows receitaExtra would list. Both uses add BALCO_KVB IS NULL: one over
    // all extra-revenue rows, and one after the same BALCO NOT LIKE '1111%' test as the filtered
    // grid. Example: take three extra rows, one starting 1111 with no code, one with another BALCO
    // and no code, and one already holding a BALCO_KVB. The plain count is 2 and the filtered
    // count is 1.
    const std::string receitaExtraSemCodigo =
        "SELECT COUNT(*) AS TOT FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE=RECDIS.CODRE WHERE RECDIS.EXTRA='S' ";
    // Head of the extra-expense relationship grid: DESDIS rows flagged EXTRA='S', named by their
    // budget unit. The join compares the full CODLO with TABUNIDADE.CODLO, not the five-character
    // SUBSTRING used by the unit registers, so a row whose CODLO matches no unit is omitted. The
    // opening entry appends ORDER BY DESDIS.BALCO. The filtered entry is written out in full,
    // excludes BALCO starting 2111 and orders by DESDIS.CODLO instead.
    const std::string despesaExtra =
        "SELECT DESDIS.BALCO_KVB, DESDIS.FICHA, DESDIS.CODLO, TABUNIDADE.NOME, DESDIS.BALCO, DESDIS.EMPRESA, "
        "DESDIS.EXP_KVB  FROM DESDIS INNER JOIN TABUNIDADE ON TABUNIDADE.CODLO=DESDIS.CODLO WHERE DESDIS.EXTRA='S' ";
    // Counting twin of despesaExtra, returned as TOT, with the same join and flag. Its uses add
    // DESDIS.BALCO_KVB IS NULL, and the filtered use first adds the 2111 exclusion of the filtered
    // grid. The fragment ends with a space after EXTRA='S', so appended parts begin with AND.
    // Example: take one row with BALCO starting 2111 and no code, one with another BALCO and no
    // code, and one already coded. The plain count is 2 and the filtered count is 1.
    const std::string despesaExtraSemCodigo =
        "SELECT COUNT(*)  AS TOT FROM DESDIS INNER JOIN TABUNIDADE ON TABUNIDADE.CODLO=DESDIS.CODLO WHERE  "
        "DESDIS.EXTRA='S' ";
    // Program list for the date-adjustment screen. The LEFT JOIN keeps programs with no
    // PPATABPROGRAMAS row, whose OBJETIVOS then comes back null. DISTINCT merges rows that repeat
    // when a program has several identical objective rows. The string ends with a space, so the
    // filtered entry appends its lowercase where directly. UPPER(A.PROGRAMA) LIKE '%0001%' matches
    // the code anywhere in PROGRAMA, so '0001' and '10001' both pass.
    const std::string programasBusca = "SELECT DISTINCT A.PROGRAMA, A.NOME, B.OBJETIVOS, DT_INSERIR  FROM TABPROGRAMA A "
                                       " LEFT JOIN PPATABPROGRAMAS B ON B.PROGRAMA = A.PROGRAMA ";
    // Action list for the same screen, read from TABPROJATIV alone, so each stored row appears
    // once unless exact duplicates exist. The filtered entry appends a lowercase where with
    // UPPER(PROJATIV) LIKE '%2001%', a contains-match under which '2001' and '12001' both pass.
    // UPPER changes nothing for digit-only codes. For codes with letters, it makes the match
    // ignore stored case as long as the pattern is written in upper case.
    const std::string acoesBusca = "SELECT DISTINCT TABPROJATIV.PROJATIV, TABPROJATIV.NOME, DT_INSERIR FROM TABPROJATIV ";
    // Unit list with a LEFT JOIN to DESORC that adds no column. DISTINCT removes the duplicates
    // the join creates when a unit has several DESORC rows, so each unit appears once. Only the
    // filtered entry uses this constant, appending a contains-match on the full CODLO such as
    // '%0201%'. The unfiltered 'consulta' entry writes the same query without the AS CODLO alias,
    // so the two stay in step only if edited together.
    const std::string unidadesBusca = "SELECT DISTINCT TABUNIDADE.CODLO AS CODLO, TABUNIDADE.NOME, TABUNIDADE.DT_INSERIR "
                                      "FROM TABUNIDADE LEFT JOIN DESORC ON DESORC.CODLO = TABUNIDADE.CODLO";
    // Join chain from a payment-split row A to its commitment B (DESPES), supplier D (DESFOR),
    // allocation C (DESDIS), bank account E (DESCON) and binding code G (VINCODIGO). All joins are
    // INNER, so a split row missing any of these links drops out of every statement built on it.
    // pagamentosPeriodo and the file 17, 34 and 37 texts refer to these letters, and the
    // multi-cheque check writes the same chain inline. Renaming an alias therefore means editing
    // all of them.
    const std::string rateioJuncoes =
        "         INNER JOIN DESPES B ON B.PKEMP = A.PKEMP         INNER JOIN DESFOR D ON D.CODIF = B.CODIF         "
        "INNER JOIN DESDIS C ON C.FICHA = B.FICHA         INNER JOIN DESCON E ON E.CONTA = A.CONTA         INNER JOIN "
        "VINCODIGO G ON B.VINGRUPO = G.VINGRUPO AND B.VINCODIGO = G.VINCODIGO ";
    // Puts FROM RATEIO_PAGAMENTO A in front of the join chain, so a select list followed directly
    // by rateioJoins must not end in FROM; files 17, 34 and 37 use it that way. The paid-part
    // value entry writes its own FROM with alias A and appends rateioJuncoes instead, giving the
    // same joins with different spacing. File 34 then writes its own WHERE rather than
    // pagamentosPeriodo, testing A.VALOR < 0 in place of B.VADEM > 0.
    const std::string rateioJoins = " FROM RATEIO_PAGAMENTO A" + rateioJuncoes;
    // WHERE clause shared by the four branches of file 17 and the paid-part value. It requires a
    // split date in I..F inclusive, an allocation that is not extra, an allocation BALCO not
    // starting 3211 or null, a positive commitment VADEM, and entity E. It starts with WHERE, so
    // whatever follows must open with AND. The parenthesised OR keeps rows with a null BALCO,
    // which NOT LIKE alone would drop because NOT of an unknown comparison stays unknown. Example:
    // a split with C.BALCO null and B.VADEM 50 passes; with VADEM 0 it is excluded.
    const std::string pagamentosPeriodo = " WHERE (A.DTLAN >= " + I + " AND A.DTLAN <= " + F + ") " +
        " AND (C.EXTRA = 'N') " + " AND (NOT C.BALCO LIKE '3211%' OR C.BALCO IS NULL) " + " AND (B.VADEM > 0) " +
        "AND C.EMPRESA = " + E;
    // Shared by files 29 and 30. The first UNION branch groups CONDIA lines of the window and
    // entity by IE, IMP, BALCO and entity, for accounts not starting 3111. The second folds all
    // 3111 accounts into one row per IE and IMP, with BALCO '000000' and entity 0. Each branch
    // keeps only groups whose CREDI-DEBIT total, cast to two decimals, is non-zero. Credits of
    // 100.004 against debits of 100.001 net 0.003, which casts to 0.00, so that group is dropped.
    // Plain UNION also removes a row repeated exactly in both branches.
    const std::string itensLancamento =
        "SELECT DISTINCT A.IE, A.IMP, A.BALCO, COALESCE(A.EMPRESA,0) AS \"EMPRESA\", SUM(A.CREDI-A.DEBIT) AS VALOR "
        "             FROM CONDIA A              INNER JOIN CONPLA_VORA B ON B.BALCO = A.BALCO AND B.EMPRESA = "
        "A.EMPRESA              WHERE                   A.DATAE >= " + I + " AND A.DATAE <= " + F + " " +
        "             AND NOT A.BALCO IS NULL " + " AND B.EMPRESA = " + E + "             AND NOT A.BALCO LIKE '3111%' " +
        "             GROUP BY A.IE, A.IMP, A.BALCO, A.EMPRESA " +
        "HAVING CAST(SUM(A.CREDI-A.DEBIT) AS NUMERIC(14,2)) <> 0 " + " UNION " +
        "SELECT DISTINCT A.IE, A.IMP,  CAST('000000' AS VARCHAR(6)), CAST(0 AS INTEGER), SUM(A.CREDI-A.DEBIT) AS VALOR " +
        "             FROM CONDIA A " +
        "             INNER JOIN CONPLA_VORA B ON B.BALCO = A.BALCO AND B.EMPRESA = A.EMPRESA " + "             WHERE " +
        "                  A.DATAE >= " + I + " AND A.DATAE <= " + F + " " + "             AND NOT A.BALCO IS NULL " +
        " AND B.EMPRESA = " + E + "             AND A.BALCO LIKE '3111%' " + "             GROUP BY A.IE, A.IMP " +
        "HAVING CAST(SUM(A.CREDI-A.DEBIT) AS NUMERIC(14,2)) <> 0";
    const std::string receitaNivel = "RECEITA_NIVEL(" + aIniPt + "," + aFimPt + ")";
    const std::string vinculoX = " AND (X.VINGRUPO LIKE '01%' AND X.VINCODIGO LIKE '001%')";
    // Same binding filter for DESPES used under its own name: rules D and E, and the paid and
    // committed expense sides of rule J. Rule F also joins DESPES, but its filter goes through
    // vinculoX on VIEWVAPAG, so there the group and code are read from the view's columns rather
    // than from the commitment.
    const std::string vinculoDespes = " AND (DESPES.VINGRUPO LIKE '01%' AND DESPES.VINCODIGO LIKE '001%')";
    // Same filter for DESPES aliased DP, used by the three rule C statements. Those texts expose
    // the table only as DP, so swapping in vinculoDespes there would name a table the query does
    // not expose under that name.
    const std::string vinculoDp = " AND (DP.VINGRUPO LIKE '01%' AND DP.VINCODIGO LIKE '001%')";
    // Open head of the annex X additional-credit sums. It ends right after AS, so each entry
    // appends its output column name (ANULACAO, EXCESSO, CREDITO, the EXTRA_ variants or
    // REMANEJAMENTO) before creditosPeriodo supplies FROM. Each entry then picks its DESALD.IE
    // range. Anulação takes 1 with VALOR above zero, excesso takes 2, crédito takes 3 to 5, and
    // remanejamento takes values above 5 with VALOR above zero.
    const std::string creditosAdicionais = "SELECT DESALD.DECRETO, SUM(DESALD.VALOR) AS ";
    const std::string creditosPeriodo = " FROM DESALD INNER JOIN DESDIS ON DESDIS.FICHA=DESALD.FICHA WHERE "
                                        "DESALD.DTLAN>='01.03.2012' AND DESALD.DTLAN<='31.03.2012' ";
    // Entity as the quoted '01', independent of E, followed by the grouping that gives one row per
    // decree. The plain and EXTRA_ columns are split by DOTAC and ESPECIAL. DOTAC 200 goes to the
    // plain column whatever ESPECIAL holds, and DOTAC 0 with ESPECIAL 'N' also goes plain. DOTAC 0
    // with ESPECIAL 'S' or null goes to EXTRA_. Remanejamento carries no such test, so it sums
    // both kinds.
    const std::string creditosEntidade = " AND DESDIS.EMPRESA = '01' GROUP BY DESALD.DECRETO";
    // Head of both annex XII statements: CALCULA_APAGAR evaluated at a literal month-end date
    // rather than F, joined to allocation F, commitment E and supplier D. Inside the SQL, F and E
    // are table aliases, unrelated to the C++ strings of the same names. The head ends with WHERE
    // and a space, so each entry supplies its first condition. The all-years entry takes EXTRA 'N'
    // rows plus EXTRA 'S' rows whose BALCO starts 3211; the current-year entry takes EXTRA 'N'
    // only.
    const std::string restosAPagar =
        "SELECT     F.VINGRUPO, F.VINCODIGO, V.NEMPG, E.DATAE, F.CODLO, F.FUNCAO, F.PROJATIV, V.CATEC, V.VADEM, "
        "V.APAGAR, D.NOME FROM CALCULA_APAGAR('31.03.2012') V     INNER JOIN DESDIS F ON F.FICHA = V.FICHA     "
        "INNER JOIN DESPES E ON E.PKEMP = V.PKEMP     INNER JOIN DESFOR D ON D.CODIF = E.CODIF WHERE ";
    // Shared tail of those two entries. It opens with a lowercase and, so the preceding
    // parenthesised test must be complete. It filters group prefix 01 on the allocation and code
    // prefix 001 on the commitment. E.VINGRUPO LIKE '%' passes every non-null group, dropping only
    // commitments whose VINGRUPO is null. ORDER BY 1, 2, 4 sorts by VINGRUPO, VINCODIGO and DATAE,
    // the first, second and fourth columns of restosAPagar's select list, so reordering that list
    // changes the sort.
    const std::string restosCondicoes = " and F.VINGRUPO like '01%'  and E.VINCODIGO like '001%'  AND F.EMPRESA = '01'"
                                        "AND E.VINGRUPO LIKE '%' ORDER BY 1, 2, 4";

    // Function-local static, so the braced list is evaluated once, on the first call, from that
    // call's locals. C++ runs that initialisation only once even if first calls overlap, and later
    // calls rebuild the strings above but return this same vector. Each entry is a {use, text}
    // aggregate. Every + in a text needs a std::string on at least one side, which is why some
    // entries wrap a literal piece in std::string(...) where two literals would otherwise meet.
    static const std::vector<ProgramStatement> statements = {
        // Start-up, main window, data module, error translation.
        {"janela principal - registro do cliente", "SELECT * FROM CADCLI"},
        {"estrutura de gestores - total", "SELECT COUNT(*) TOT FROM KVBZU_GESTOR"},
        {"estrutura de gestores - sem unidade",
         "SELECT COUNT(*) TOT FROM KVBZU_GESTOR WHERE UNIDADE IS NULL OR UNIDADE = ''"},
        {"estrutura de gestores - limpeza", "DELETE FROM KVBZU_GESTOR"},
        {"bloqueio do banco de dados", "SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"},
        {"módulo de dados - agente", "SELECT * FROM KVBZU_AGENTEPOLITICO AG WHERE CODIGO =:CODIGO"},
        {"módulo de dados - ordenador",
         "SELECT O.CODIGO, O.CODIGO_AG, A.CPF, A.NOME, O.UNIDADE, T.NOME AS \"NOME_UNIDADE\", O.DTINI, O.DTFIM FROM "
         "KVBZU_ORDENADOR O INNER JOIN KVBZU_AGENTEPOLITICO A ON A.CODIGO = O.CODIGO_AG LEFT JOIN TABUNIDADE T ON "
         "SUBSTRING(T.CODLO FROM 2 FOR 5) = O.UNIDADE WHERE O.CODIGO =:CODIGO"},
        {"módulo de dados - gestor",
         "SELECT G.CODIGO, G.CODIGO_AG, A.CPF, A.NOME, G.UNIDADE, T.NOME AS \"NOME_UNIDADE\", G.DTINI, G.DTFIM FROM "
         "KVBZU_GESTOR G INNER JOIN KVBZU_AGENTEPOLITICO A ON A.CODIGO = G.CODIGO_AG LEFT JOIN TABUNIDADE T ON "
         "SUBSTRING(T.CODLO FROM 2 FOR 5) = G.UNIDADE WHERE G.CODIGO =:CODIGO"},
        {"módulo de dados - estatística", "SELECT * FROM KVBZU_ESTATISTICA WHERE REFERENCIA =:REFERENCIA"},
        {"módulo de dados - entidades", "select * from tabempresa order by empresa ascending"},
        {"módulo de dados - cadastro do cliente", "select * from cadcli"},

        // Registers and search dialogs.
        {"cadastro de agentes políticos - lista", agentesBase},
        {"cadastro de agentes políticos - pesquisa por nome",
         agentesBase + " WHERE NOME LIKE '%" + "MARIA" + "%'" + "ORDER BY CODIGO"},
        {"cadastro de agentes políticos - pesquisa por código", agentesBase + " WHERE CODIGO = 1" + "ORDER BY CODIGO"},
        {"cadastro de ordenadores - lista",
         "SELECT O.CODIGO, O.CODIGO_AG, A.CPF, A.NOME, O.UNIDADE, T.NOME AS \"NOME_UNIDADE\", O.DTINI, O.DTFIM FROM "
         "KVBZU_ORDENADOR O INNER JOIN KVBZU_AGENTEPOLITICO A ON A.CODIGO = O.CODIGO_AG LEFT JOIN  TABUNIDADE T ON "
         "SUBSTRING(T.CODLO FROM 2 FOR 5) = O.UNIDADE"},
        {"cadastro de gestores - lista",
         "SELECT G.CODIGO, G.CODIGO_AG, A.CPF, A.NOME, G.UNIDADE, T.NOME AS \"NOME_UNIDADE\", G.DTINI, G.DTFIM FROM "
         "KVBZU_GESTOR G INNER JOIN KVBZU_AGENTEPOLITICO A ON A.CODIGO = G.CODIGO_AG LEFT JOIN  TABUNIDADE T ON "
         "SUBSTRING(T.CODLO FROM 2 FOR 5) = G.UNIDADE"},
        {"cadastro de ordenadores - busca do agente",
         "SELECT CODIGO,  CPF,  NOME FROM KVBZU_AGENTEPOLITICO WHERE CODIGO = 1"},
        {"cadastro de ordenadores - busca da unidade",
         "SELECT DISTINCT SUBSTRING(CODLO FROM 2 FOR 5) AS CODLO, NOME FROM TABUNIDADE WHERE PODER <> 99 AND "
         "SUBSTRING(CODLO FROM 2 FOR 5) LIKE '001%' "},
        {"cadastro de ordenadores - todas as unidades",
         "SELECT DISTINCT SUBSTRING(CODLO FROM 2 FOR 5) AS CODLO, NOME FROM TABUNIDADE WHERE PODER <> 99 ORDER BY 1"},
        {"cadastro de estatísticas - referência base", "SELECT * FROM KVBZU_ESTATISTICA WHERE REFERENCIA = '01/2012'"},
        {"pesquisa de agentes políticos",
         "SELECT CODIGO, CPF, NOME, CASE TIPO WHEN '1' THEN 'PREFEITO' WHEN '2' THEN 'VICE-PREFEITO' WHEN '3' THEN "
         "'VEREADOR' WHEN '4' THEN 'VEREADOR-PRESIDENTE' WHEN '5' THEN 'SECRETARIO MUNICIPAL' END AS TIPO FROM "
         "KVBZU_AGENTEPOLITICO WHERE  (Upper(NOME) like 'JO%') AND  (Upper(NOME) like '%SI%') ORDER BY CODIGO "},
        {"pesquisa de unidades orçamentárias - código", unidadesBase + " AND CODLO LIKE '001%' " + " ORDER BY CODLO "},
        {"pesquisa de unidades orçamentárias - nome",
         unidadesBase + " AND " + " (Upper(NOME) like '%SAUDE%')" + " ORDER BY CODLO "},
        {"pesquisa de empresas", "select EMPRESA, NOME, CODAUDESP from TABEMPRESA order by EMPRESA"},

        // Code relationships and adjustments.
        {"relacionamento receita orçamentária - abertura", receitaOrcamentaria + "order by RECDIS.CODRE"},
        {"relacionamento receita extra - abertura", receitaExtra + " order by RECDIS.BALCO"},
        {"relacionamento receita extra - sem código", receitaExtraSemCodigo + " AND RECDIS.BALCO_KVB IS NULL"},
        {"relacionamento despesa extra - abertura", despesaExtra + "ORDER BY DESDIS.BALCO"},
        {"relacionamento despesa extra - sem código", despesaExtraSemCodigo + " AND DESDIS.BALCO_KVB IS NULL"},
        {"relacionamento receita orçamentária - filtrar",
         "SELECT RECDIS.BALCO_KVB, RECDIS.FICHA,RECDIS.CODRE,RECTAB.NOMRE , RECDIS.BALCO, RECDIS.EMPRESA, "
         "RECDIS.EXP_KVB FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE=RECDIS.CODRE WHERE RECDIS.EXTRA='N' "
         " AND RECDIS.EMPRESA =01  order by RECDIS.BALCO"},
        {"relacionamento receita extra - filtrar",
         "SELECT RECDIS.BALCO_KVB, RECDIS.FICHA, RECDIS.CODRE,RECTAB.NOMRE , RECDIS.BALCO, RECDIS.EMPRESA, "
         "RECDIS.EXP_KVB  FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE=RECDIS.CODRE WHERE RECDIS.EXTRA='S' "
         " AND (BALCO NOT LIKE '1111%')   AND RECDIS.EMPRESA =01  order by RECDIS.BALCO"},
        {"relacionamento receita extra - filtrar, sem código",
         receitaExtraSemCodigo + " AND (BALCO NOT LIKE '1111%') " + " AND RECDIS.BALCO_KVB IS NULL"},
        {"relacionamento despesa extra - filtrar",
         "SELECT DESDIS.BALCO_KVB, DESDIS.FICHA,DESDIS.CODLO,TABUNIDADE.NOME, DESDIS.BALCO, DESDIS.EMPRESA, "
         "DESDIS.EXP_KVB  FROM DESDIS INNER JOIN TABUNIDADE ON TABUNIDADE.CODLO=DESDIS.CODLO WHERE DESDIS.EXTRA='S' "
         " AND (BALCO NOT LIKE '2111%')   AND DESDIS.EMPRESA =01 ORDER BY DESDIS.CODLO"},
        {"relacionamento despesa extra - filtrar, sem código",
         despesaExtraSemCodigo + " AND (BALCO NOT LIKE '2111%') " + " AND DESDIS.BALCO_KVB IS NULL"},
        {"relacionamento receita - gravação", "UPDATE RECDIS SET BALCO_KVB = ?, EXP_KVB = ? WHERE FICHA = ?"},
        {"relacionamento despesa extra - gravação", "UPDATE DESDIS SET BALCO_KVB = ?, EXP_KVB = ? WHERE FICHA = ?"},
        {"relacionamento dos vínculos - lista",
         "SELECT V.VINGRUPO, V.VINCODIGO, (V.VINGRUPO||' '||V.VINCODIGO) AS CODIGO, V.VINCODIGONOME AS DESCRICAO, "
         "V.VINCODIGO_KVB FROM VINCODIGO V ORDER BY V.VINGRUPO, V.VINCODIGO"},
        {"relacionamento dos vínculos - gravação",
         "UPDATE VINCODIGO SET VINCODIGO_KVB = ? WHERE VINGRUPO = ? AND VINCODIGO = ?"},
        {"pesquisa de vínculos - com ficha ou conta",
         "SELECT A.* , B.VINGRUPONOME FROM VINCODIGO A INNER JOIN VINGRUPO B ON B.VINGRUPO = A.VINGRUPO WHERE EXISTS "
         "      (SELECT 1 FROM RECDIS R WHERE R.VINGRUPO = A.VINGRUPO AND R.VINCODIGO = A.VINCODIGO)          OR "
         "EXISTS       (SELECT 1 FROM DESDIS D WHERE D.VINGRUPO = A.VINGRUPO AND D.VINCODIGO = A.VINCODIGO)          "
         "OR EXISTS       (SELECT 1 FROM DESCON C WHERE C.VINGRUPO = A.VINGRUPO AND C.VINCODIGO = A.VINCODIGO) "
         "ORDER BY A.VINGRUPO, A.VINCODIGO"},
        {"pesquisa de vínculos - todos",
         "SELECT   A.*, B.VINGRUPONOME FROM VINCODIGO A LEFT JOIN VINGRUPO B ON B.VINGRUPO = A.VINGRUPO ORDER BY "
         "A.VINGRUPO, A.VINCODIGO"},
        {"relacionamento das entidades - lista", "select * from TABEMPRESA"},
        {"relacionamento das entidades - gravação", "UPDATE TABEMPRESA SET CODAUDESP = ? WHERE EMPRESA = ?"},
        {"acerto de programas - verificação",
         "SELECT A.PROGRAMA, A.NOME FROM TABPROGRAMA A WHERE A.PROGRAMA = '" + std::string("0001") + "'"},
        {"acerto de programas - data",
         "UPDATE TABPROGRAMA SET DT_INSERIR = '01." + std::string("05.2012") + "' WHERE PROGRAMA = '" + "0001" + "'"},
        {"acerto de ações - verificação", "SELECT * FROM TABPROJATIV WHERE PROJATIV = '2001'"},
        {"acerto de ações - data", "UPDATE TABPROJATIV SET DT_INSERIR = '01.05.2012' WHERE PROJATIV = '2001'"},
        {"acerto de unidades - verificação", "SELECT * FROM TABUNIDADE WHERE CODLO = '0201001'"},
        {"acerto de unidades - data", "UPDATE TABUNIDADE SET DT_INSERIR = '01.05.2012' WHERE CODLO = '0201001'"},
        {"acerto de programas - consulta", programasBusca},
        {"acerto de programas - consulta filtrada", programasBusca + " where UPPER(A.PROGRAMA) LIKE " + "'%0001%'"},
        {"acerto de ações - consulta", acoesBusca},
        {"acerto de ações - consulta filtrada", acoesBusca + " where UPPER(PROJATIV) LIKE " + "'%2001%'"},
        {"acerto de unidades - consulta",
         "SELECT DISTINCT TABUNIDADE.CODLO, TABUNIDADE.NOME, TABUNIDADE.DT_INSERIR FROM TABUNIDADE LEFT JOIN DESORC ON "
         "DESORC.CODLO = TABUNIDADE.CODLO"},
        {"acerto de unidades - consulta filtrada", unidadesBusca + " where UPPER(TABUNIDADE.CODLO) LIKE " + "'%0201%'"},
        {"acerto do elenco contábil - lista", "SELECT DISTINCT EMPRESA, BALCO, TITCO, D_C, DT_INSERIR FROM CONPLA_VORA"},
        {"acerto do elenco contábil - gravação",
         "UPDATE CONPLA_VORA SET DT_INSERIR = ?, TITCO = ?, D_C = ? WHERE EMPRESA = ? AND BALCO = ?"},
        {"acerto das contas correntes - lista",
         "SELECT C.BANCO, C.AGENCIA, C.CONTA, C.BALCO, C.RECUR, C.DT_INSERIR, C.EMPRESA, E.NOME FROM DESCON C INNER "
         "JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA  WHERE C.EMPRESA=01  order by C.CONTA"},
        {"acerto das contas correntes - gravação", "UPDATE DESCON SET DT_INSERIR = ? WHERE CONTA = ?"},

        // Export run: checks before the files.
        {"geração - agentes cadastrados", "SELECT COUNT(*) TOT FROM KVBZU_AGENTEPOLITICO"},
        {"geração - ordenadores cadastrados", "SELECT COUNT(*) TOT FROM KVBZU_ORDENADOR"},
        {"geração - gestores cadastrados", "SELECT COUNT(*) TOT FROM KVBZU_GESTOR"},
        {"geração - estatísticas do mês", "SELECT CAMPO_01 FROM KVBZU_ESTATISTICA WHERE REFERENCIA = '03/2012'"},
        {"geração - pagamentos sem empenho",
         "SELECT ORDPAG.ORDPG FROM ORDPAG  INNER JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG=ORDPAG.ORDPG WHERE ID IS NULL AND "
         "ORDPAG.COMP='S' AND  ORDPAG.DTPAG>=" + I + " AND " + " ORDPAG.DTPAG<=" + F},
        {"geração - ordens com vários cheques",
         "SELECT C.CODLO, A.ORDPG, A.EMPRESA, A.NEMPG, A.NUMSUB, EXTRACT(YEAR FROM A.DTLAN), COUNT(*)  FROM "
         "RATEIO_PAGAMENTO A         INNER JOIN DESPES B ON B.PKEMP = A.PKEMP         INNER JOIN DESFOR D ON D.CODIF "
         "= B.CODIF         INNER JOIN DESDIS C ON C.FICHA = B.FICHA         INNER JOIN DESCON E ON E.CONTA = "
         "A.CONTA         INNER JOIN VINCODIGO G ON B.VINGRUPO = G.VINGRUPO AND B.VINCODIGO = G.VINCODIGO  WHERE    "
         "  (A.DTLAN >= " + I + " AND A.DTLAN <= " + F + ") " + " AND (B.VADEM > 0) " + " AND (A.CHEQN <> 'DESCONTO') " +
         " AND (A.EMPRESA = " + E + ") " + " GROUP BY 1, 2, 3, 4, 5, 6 " + " HAVING COUNT(*) > 1"},
        {"geração - diário em dia", "SELECT MAX(DATAE) AS \"DATA\" FROM CONDIA"},
        {"geração - impressão dos erros", "SELECT CLNT1, ENDERE, CGC FROM CADCLI"},

        // Files 1 to 7.
        {"arquivo 1 - orçamento",
         "SELECT P.LEI, P.DTAPROV AS DTVIGENCIA_PPA, (SELECT P.LEI FROM PPA_CADASTRO P WHERE P.TIPO_LANC = 'NV' AND "
         "P.MODULO = 'LDO')  AS LEI_LDO, (SELECT P.DTAPROV FROM PPA_CADASTRO P WHERE P.TIPO_LANC = 'NV' AND P.MODULO = "
         "'LDO') AS DTVIGENCIA_LDO FROM PPA_CADASTRO P WHERE P.TIPO_LANC = 'NV' AND P.MODULO = 'PPA'"},
        {"arquivo 2 - unidades orçamentárias",
         "SELECT  DISTINCT SUBSTRING(T.CODLO FROM 2 FOR 5) AS CODLO, T.NOME, A.CPF FROM TABUNIDADE T  LEFT JOIN DESORC "
         "D ON D.CODLO = T.CODLO  LEFT JOIN KVBZU_GESTOR G ON G.UNIDADE = SUBSTRING(T.CODLO FROM 2 FOR 5)  INNER JOIN "
         "KVBZU_AGENTEPOLITICO A ON A.CODIGO = G.CODIGO_AG WHERE T.PODER <> 99  AND D.EMPRESA = " + E +
         " AND (T.DT_INSERIR >= " + I + " AND T.DT_INSERIR<= " + F + ")"},
        {"arquivo 3 - programas",
         "SELECT DISTINCT A.PROGRAMA, A.NOME, B.OBJETIVOS FROM TABPROGRAMA A LEFT JOIN PPATABPROGRAMAS B ON B.PROGRAMA "
         "= A.PROGRAMA  WHERE (A.DT_INSERIR >= " + I + " AND A.DT_INSERIR<= " + F + ")"},
        {"arquivo 4 - ações",
         "SELECT DISTINCT TABPROJATIV.PROJATIV, TABPROJATIV.NOME,  SUBSTRING(TABPROJATIV.PROJATIV FROM 1 FOR 1) AS "
         "TIPO  FROM TABPROJATIV  LEFT JOIN DESORC ON DESORC.PROJATIV = TABPROJATIV.PROJATIV  WHERE "
         "(TABPROJATIV.DT_INSERIR >= " + I + " AND TABPROJATIV.DT_INSERIR<= " + F + ")"},
        {"arquivo 5 - dotações",
         "SELECT DISTINCT SUBSTRING(D.CODLO FROM 2 FOR 5) AS CODLO, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV,      "
         " D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO,       SUM(COALESCE(D.DOTAC,0)) AS DOTAC  FROM DESDIS D  "
         "WHERE (D.DOTAC <> 0)  AND D.EMPRESA = " + E + " AND (D.DT_INSERIR>= " + I + " AND D.DT_INSERIR<= " + F +
         ") AND (D.EXTRA = 'N') " + " GROUP BY " + "    SUBSTRING(D.CODLO FROM 2 FOR 5), D.FUNCAO, D.SUBFUNCAO, " +
         "    D.PROGRAMA, D.PROJATIV, D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO"},
        {"arquivo 6 - elenco de contas",
         "SELECT DISTINCT CONPLA_VORA.BALCO, CONPLA_VORA.TITCO, CONPLA_VORA.D_C, "
         "CAST(SUBSTRING(CONPLA_VORA.BALCO FROM 5 FOR 2) AS VARCHAR(2)) AS ESCRITURADA, "
         "CAST(SUBSTRING(CONPLA_VORA.BALCO FROM 1 FOR 1) AS VARCHAR(1)) AS CONTABIL, CONPLA_FUNCAO.FUNCAO, "
         "CONPLA_FUNCAO.FUNCIONAMENTO, CAST(CONPLA_VORA.EMPRESA AS INTEGER) AS EMPRESA FROM CONPLA_VORA "
         "LEFT JOIN CONDIA ON CONDIA.BALCO = CONPLA_VORA.BALCO AND CONDIA.EMPRESA = CONPLA_VORA.EMPRESA "
         "LEFT JOIN CONPLA_FUNCAO ON CONPLA_FUNCAO.BALCO = CONPLA_VORA.BALCO WHERE CONPLA_VORA.BALCO IS NOT NULL"
         " AND (CONPLA_VORA.DT_INSERIR >= " + I + " AND CONPLA_VORA.DT_INSERIR<= " + F + ")" +
         " AND CONPLA_VORA.EMPRESA = " + E + " UNION "
         "SELECT DISTINCT CONPLA_VORA.BALCO, CONPLA_VORA.TITCO, CONPLA_VORA.D_C, CAST('00' AS VARCHAR(2)), "
         "CAST(SUBSTRING(CONPLA_VORA.BALCO FROM 1 FOR 1) AS VARCHAR(1)), CONPLA_FUNCAO.FUNCAO, "
         "CONPLA_FUNCAO.FUNCIONAMENTO, CAST(0 AS INTEGER) FROM CONPLA_VORA "
         "LEFT JOIN CONDIA ON CONDIA.BALCO = CONPLA_VORA.BALCO AND CONDIA.EMPRESA = CONPLA_VORA.EMPRESA "
         "LEFT JOIN CONPLA_FUNCAO ON CONPLA_FUNCAO.BALCO = CONPLA_VORA.BALCO WHERE CONPLA_VORA.BALCO IS NOT NULL"
         " AND (CONPLA_VORA.DT_INSERIR >= " + I + " AND CONPLA_VORA.DT_INSERIR<= " + F + ")" +
         " AND CONPLA_VORA.EMPRESA = " + E + " UNION "
         "SELECT DISTINCT CONPLA.BALCO, CONPLA.TITCO, CONPLA.D_C, CAST(SUBSTRING(CONPLA.BALCO FROM 5 FOR 2) AS "
         "VARCHAR(2)), CAST(SUBSTRING(CONPLA.BALCO FROM 1 FOR 1) AS VARCHAR(1)), CONPLA_FUNCAO.FUNCAO, "
         "CONPLA_FUNCAO.FUNCIONAMENTO, CAST(0 AS INTEGER) FROM CONPLA LEFT JOIN CONPLA_FUNCAO ON CONPLA_FUNCAO.BALCO = "
         "CONPLA.BALCO WHERE CONPLA.BALCO LIKE '%00'"},
        {"arquivo 7 - contas bancárias, janeiro",
         "SELECT  DESCON.CONTA, DESCON.BANCO, DESCON.AGENCIA, DESCON.RECUR, DESCON.BALCO, DESCON.EMPRESA, "
         "DESCON.CONTAC, DESCON.CLASSZU  FROM DESCON  WHERE DESCON.BALCO NOT LIKE '3111%'  AND DESCON.EMPRESA = " + E},
        {"arquivo 7 - contas bancárias",
         "SELECT  DESCON.CONTA, DESCON.BANCO, DESCON.AGENCIA, DESCON.RECUR, DESCON.BALCO, DESCON.EMPRESA, "
         "DESCON.CONTAC, DESCON.CLASSZU  FROM DESCON  WHERE DESCON.BALCO NOT LIKE '3111%' AND (DESCON.DT_INSERIR >= " +
         I + " AND DESCON.DT_INSERIR<= " + F + ")" + " AND DESCON.EMPRESA = " + E},

        // Files 8 to 13.
        {"arquivo 8 - receita sem relacionamento",
         "SELECT COUNT(*) AS TOT FROM RECEITA_NIVEL(" + I + "," + F + ") A  " + " INNER JOIN RECDIS R ON R.FICHA = "
         "A.FICHA  " + " WHERE " + " (A.N6 <> '') " + " AND R.EMPRESA = " + E + " AND (R.EXP_KVB = 'S') " +
         " AND (R.BALCO_KVB IS NULL)"},
        {"arquivo 9 - receita extra sem relacionamento",
         "SELECT COUNT(*) AS TOT FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE=RECDIS.CODRE WHERE (RECDIS.EXTRA='S') "
         " AND RECDIS.EMPRESA = " + E + " AND (RECDIS.EXP_KVB = 'S') " + " AND (RECDIS.BALCO_KVB IS NULL) "},
        {"arquivo 10 - despesa extra sem relacionamento",
         "SELECT COUNT(*)  AS TOT FROM DESDIS INNER JOIN TABUNIDADE ON TABUNIDADE.CODLO=DESDIS.CODLO WHERE "
         "(DESDIS.EXTRA='S')  AND (DESDIS.EXP_KVB = 'S')  AND DESDIS.EMPRESA = " + E + " AND (DESDIS.BALCO_KVB IS NULL)"},
        {"arquivo 8 - relacionamento receita orçamentária",
         "SELECT DISTINCT SUBSTRING(COALESCE(A.N6,'') FROM 1 FOR 10) AS N6, SUBSTRING(COALESCE(R.BALCO_KVB,'') FROM 1 "
         "FOR 10) AS BALCO_KVB, ('111'||SUBSTRING( COALESCE(A.N6,'') FROM 1 FOR 1)||'0'||SUBSTRING(COALESCE(A.N6,'') "
         "FROM 2 FOR 1)) AS CONTAB, SUM(A.ORCADA_INICIAL), SUM(A.MES), R.EXP_KVB, R.EMPRESA       FROM RECEITA_NIVEL(" +
         I + "," + F + ") A " + "       INNER JOIN RECDIS R ON R.FICHA = A.FICHA " + "       WHERE " +
         "       A.N6 <> '' " + " AND R.EMPRESA = " + E + "       GROUP BY 1, 2, 3, 6, 7 " +
         "HAVING ((CAST(SUM(A.ORCADA_INICIAL) AS NUMERIC(14,2)) <> 0) or (CAST(SUM(A.MES) AS NUMERIC(14,2))<>0))"},
        {"arquivo 8 - nome da receita",
         "SELECT DISTINCT N6.NOMRE AS NOME6 FROM RECDIS R LEFT JOIN RECTAB N6 ON N6.CODRE=SUBSTRING(R.CODRE FROM 1 FOR "
         "10)||'.00'  WHERE SUBSTRING(R.CODRE FROM 1 FOR 10) = '" + std::string("1112.02.00") + "'"},
        {"arquivo 9 - relacionamento receita extra",
         "SELECT DISTINCT RECDIS.BALCO_KVB, RECDIS.BALCO, RECDIS.EMPRESA, RECDIS.EXP_KVB  FROM RECDIS  INNER JOIN "
         "RECTAB ON RECTAB.CODRE=RECDIS.CODRE  WHERE  RECDIS.EXTRA='S'  AND RECDIS.EMPRESA = " + E +
         " AND RECDIS.EXP_KVB = 'S' " + " GROUP BY  RECDIS.BALCO_KVB, RECDIS.BALCO, RECDIS.EMPRESA, RECDIS.EXP_KVB"},
        {"arquivo 10 - relacionamento despesa extra",
         "SELECT DISTINCT DESDIS.BALCO_KVB, DESDIS.BALCO, DESDIS.EMPRESA, DESDIS.EXP_KVB        FROM DESDIS        "
         "INNER JOIN TABUNIDADE ON TABUNIDADE.CODLO=DESDIS.CODLO        WHERE        DESDIS.EXTRA='S'  AND "
         "DESDIS.EMPRESA = " + E + "       GROUP BY DESDIS.BALCO_KVB, DESDIS.BALCO, DESDIS.EMPRESA, DESDIS.EXP_KVB"},
        {"arquivo 11 - receita prevista",
         "SELECT DISTINCT SUBSTRING(A.N6 FROM 1 FOR 10) AS CODRE, SUM(A.ORCADA_INICIAL) AS TOTOR FROM RECEITA_NIVEL(" +
         I + "," + F + ") A " + "INNER JOIN RECDIS R ON R.FICHA = A.FICHA " + "WHERE " + " A.N6 <> '' " +
         " AND R.EMPRESA = " + E + " AND A.ORCADA_INICIAL <> 0 " + "GROUP BY 1"},
        {"arquivo 12 - atualização orçamentária",
         "SELECT DISTINCT SUBSTRING(C.CODLO FROM 2 FOR 5) AS CODLO, C.FUNCAO, C.SUBFUNCAO, C.PROGRAMA, C.PROJATIV, "
         "C.CREDITO, B.DECRETO, B.IE, C.CATEGORIA, C.GRUPO, C.MODALIDADE, C.ELEMENTO, SUM(COALESCE(B.VALOR,0)) AS "
         "VALOR, SUM(COALESCE(C.DOTAC,0)) AS DOTAC         FROM DESDIS C         INNER JOIN DESALD B ON B.FICHA = "
         "C.FICHA         INNER JOIN CADDECRETO D ON D.DECRETO = B.DECRETO         WHERE         (B.DTLAN >= " + I +
         " AND B.DTLAN <= " + F + ") " + " AND (C.EMPRESA = " + E + ")" +
         "        GROUP BY SUBSTRING(C.CODLO FROM 2 FOR 5), C.FUNCAO, C.SUBFUNCAO, C.PROGRAMA, C.PROJATIV, C.CREDITO, " +
         "                 B.DECRETO, B.IE, C.CATEGORIA, C.GRUPO, C.MODALIDADE, C.ELEMENTO " +
         "        HAVING (SUM(B.VALOR) <> 0)"},
        {"arquivo 13 - decretos",
         "SELECT DECRETO, COALESCE(LEI, (SELECT FIRST 1 PARAMORC.LEI FROM PARAMORC)) AS \"LEI\", DTLAN FROM CADDECRETO "
         "WHERE (DTLAN >= " + I + " AND DTLAN <= " + F + ")"},

        // Files 14 to 18.
        {"arquivo 14 - empenhos",
         "SELECT DISTINCT  SUBSTRING(B.CODLO FROM 2 FOR 5) AS CODLO, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA, B.PROJATIV,  "
         "A.CATEGORIA, A.GRUPO, A.MODALIDADE, A.ELEMENTO, A.DESDOBRO,  A.LICIT, A.NUMLIC, A.NEMPG, A.TPEM, A.DATAE, "
         "A.VADEM,  C.INSMF, A.PRODU, O.NUMERO, O.ANO, C.CODIF, V.VINCODIGO_KVB, "
         "(SELECT FIRST 1 X.CPF FROM KVBZU_AGENTEPOLITICO X INNER JOIN KVBZU_ORDENADOR Z ON X.CODIGO = Z.CODIGO_AG "
         "WHERE Z.UNIDADE = SUBSTRING(B.CODLO FROM 2 FOR 5)) AS AG_CPF"
         "  FROM DESPES A  INNER JOIN DESDIS B ON B.FICHA = A.FICHA  INNER JOIN DESFOR C ON C.CODIF = A.CODIF  INNER "
         "JOIN VINCODIGO V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO  LEFT JOIN CADOBRA O ON "
         "O.SEQUENCIAL = A.CODOBRA  WHERE  A.VADEM > 0 AND B.EXTRA = 'N' AND B.EMPRESA = " + E + " AND (A.DATAE >= " +
         I + " AND A.DATAE <= " + F + ")" + " ORDER BY A.NEMPG"},
        {"arquivo 15 - empenho estorno",
         "SELECT DISTINCT SUBSTRING(B.CODLO FROM 2 FOR 5) AS CODLO, (SELECT D.NEMPG FROM DESPES D WHERE D.PKEMP = "
         "A.PKEMPA) AS NUMEST,  A.NEMPG, A.DATAE, A.VADEM, A.PRODU, A.DTLIQ   FROM DESPES A  INNER JOIN DESDIS B ON "
         "B.FICHA = A.FICHA  INNER JOIN DESFOR C ON C.CODIF = A.CODIF  WHERE  A.VADEM < 0 AND B.EXTRA = 'N'  AND "
         "B.EMPRESA = " + E + " AND (A.DATAE >= " + I + " AND A.DATAE <= " + F + ")"},
        {"arquivo 16 - liquidação",
         "SELECT DISTINCT SUBSTRING(B.CODLO FROM 2 FOR 5) AS CODLO, P.NEMPG, A.NUMSUB, A.DATAE, SUM(A.VADEM) AS VADEM "
         "FROM VIEWLIQ A INNER JOIN DESPES P ON P.PKEMP = A.PKEMP INNER JOIN DESDIS B ON B.FICHA = P.FICHA INNER JOIN "
         "DESFOR C ON C.CODIF = P.CODIF WHERE      (A.DATAE >= " + I + " AND A.DATAE <= " + F + ")" +
         " AND (B.EXTRA = 'N') " + "AND (NOT B.BALCO LIKE '3211%' OR B.BALCO IS NULL) " + " AND (A.VADEM > 0) " +
         " AND B.EMPRESA = " + E + " GROUP BY SUBSTRING(B.CODLO FROM 2 FOR 5), P.NEMPG, A.NUMSUB, A.DATAE "},
        {"arquivo 17 - pagamentos",
         "SELECT DISTINCT SUBSTRING(C.CODLO FROM 2 FOR 5) AS CODLO, B.NEMPG, A.NUMSUB, A.DTLAN, E.BALCO, A.CONTA, "
         "G.VINCODIGO_KVB, E.CLASSZU, A.CHEQN" + rateioJoins + pagamentosPeriodo +
         " AND (NOT E.BALCO LIKE '3111%' OR E.BALCO IS NULL)  AND (A.CHEQN <> 'DESCONTO') "
         "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 UNION "
         "SELECT DISTINCT SUBSTRING(C.CODLO FROM 2 FOR 5) AS CODLO, B.NEMPG, A.NUMSUB, A.DTLAN, E.BALCO, "
         "CAST('000000000000' AS VARCHAR(12)), G.VINCODIGO_KVB, CAST('1' AS VARCHAR(2)), A.CHEQN" + rateioJoins +
         pagamentosPeriodo + " AND (E.BALCO LIKE '3111%')  AND (A.CHEQN <> 'DESCONTO') "
         "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 UNION "
         "SELECT DISTINCT SUBSTRING(C.CODLO FROM 2 FOR 5) AS CODLO, B.NEMPG, A.NUMSUB, A.DTLAN, E.BALCO, A.CONTA, "
         "G.VINCODIGO_KVB, E.CLASSZU, (SELECT FIRST 1 R.CHEQN FROM RATEIO_PAGAMENTO R INNER JOIN DESPES P ON P.PKEMP = "
         "R.PKEMP INNER JOIN DESDIS Q ON Q.FICHA = P.FICHA WHERE SUBSTRING(Q.CODLO FROM 2 FOR 5) = SUBSTRING(C.CODLO "
         "FROM 2 FOR 5) AND R.NEMPG = B.NEMPG AND R.NUMSUB = A.NUMSUB AND R.CHEQN <> 'DESCONTO')" + rateioJoins +
         pagamentosPeriodo + " AND (NOT E.BALCO LIKE '3111%' OR E.BALCO IS NULL)  AND (A.CHEQN = 'DESCONTO') "
         "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 UNION "
         "SELECT DISTINCT SUBSTRING(C.CODLO FROM 2 FOR 5) AS CODLO, B.NEMPG, A.NUMSUB, A.DTLAN, E.BALCO, "
         "CAST('000000000000' AS VARCHAR(12)), G.VINCODIGO_KVB, CAST('1' AS VARCHAR(2)), (SELECT FIRST 1 R.CHEQN FROM "
         "RATEIO_PAGAMENTO R INNER JOIN DESPES P ON P.PKEMP = R.PKEMP INNER JOIN DESDIS Q ON Q.FICHA = P.FICHA WHERE "
         "SUBSTRING(Q.CODLO FROM 2 FOR 5) = SUBSTRING(C.CODLO FROM 2 FOR 5) AND R.NEMPG = B.NEMPG AND R.NUMSUB = "
         "A.NUMSUB AND R.CHEQN <> 'DESCONTO')" + rateioJoins + pagamentosPeriodo +
         " AND (E.BALCO LIKE '3111%')  AND (A.CHEQN = 'DESCONTO') GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 1,2,3"},
        {"arquivo 17 - valor pago da parcela",
         "SELECT DISTINCT COALESCE(SUM(A.VALOR), 0) AS VALOR  FROM RATEIO_PAGAMENTO A " + rateioJuncoes +
         pagamentosPeriodo + " AND (A.VALOR > 0) " + " AND (NOT E.BALCO LIKE '3111%' OR E.BALCO IS NULL) " +
         " AND (SUBSTRING(C.CODLO FROM 2 FOR 5) = '" + "02001" + "') " + " AND (A.NEMPG = " + "15" + ") " +
         " AND (A.NUMSUB = " + "0" + ")"},
        {"arquivo 18 - retenção",
         "SELECT DISTINCT SUBSTRING(C.CODLO FROM 2 FOR 5) AS CODLO, B.NEMPG, A.NUMSUB, D.CODRE, SUM(A.VAREC) AS VAREC "
         "FROM RECEIT A  INNER JOIN DESPES B ON B.PKEMP = A.PKEMP  INNER JOIN DESFOR E ON E.CODIF = B.CODIF  INNER JOIN "
         "DESDIS C ON C.FICHA = B.FICHA  INNER JOIN RECDIS D ON D.FICHA = B.FICHA  WHERE (A.DTLAN >= " + I +
         " AND A.DTLAN <= " + F + ")" + " AND C.EMPRESA = " + E + " AND C.EXTRA = 'N'" + " GROUP BY 1, 2, 3, 4"},

        // Files 19 to 25.
        {"arquivo 19 - receita orçamentária",
         "SELECT DISTINCT SUBSTRING(COALESCE(A.N6,'') FROM 1 FOR 10) AS CODRE, SUM(A.MES) AS VAREC  FROM "
         "RECEITA_NIVEL(" + I + "," + F + ") A " + " INNER JOIN RECDIS R ON R.FICHA = A.FICHA " + " WHERE " +
         " R.EXTRA = 'N' " + " AND A.MES <> 0 " + " AND R.EMPRESA = " + E +
         " GROUP BY SUBSTRING(COALESCE(A.N6,'') FROM 1 FOR 10)"},
        {"arquivo 20 - receita extra",
         "SELECT DISTINCT B.BALCO, B.EMPRESA, SUM(A.VAREC) AS VAREC  FROM RECEIT A  INNER JOIN RECDIS B ON B.FICHA = "
         "A.FICHA  WHERE B.EXTRA = 'S'  AND (A.DTLAN >= " + I + " AND A.DTLAN <= " + F + ") " + " AND B.EMPRESA = " +
         E + " GROUP BY B.BALCO, B.EMPRESA " + " HAVING SUM(A.VAREC) <> 0"},
        {"arquivo 21 - despesa extra",
         "SELECT DISTINCT B.BALCO, B.EMPRESA, SUM(A.VAPAG) AS VAPAG  FROM VIEWVAPAG A  INNER JOIN DESDIS B ON B.FICHA "
         "= A.FICHA  WHERE B.EXTRA = 'S'  AND (A.DTPAG >= " + I + " AND A.DTPAG <= " + F + ") " +
         " AND   B.EMPRESA = " + E + " GROUP BY B.BALCO, B.EMPRESA " + " HAVING SUM(A.VAPAG) <> 0"},
        {"arquivo 22 - restos inscritos",
         "SELECT DISTINCT D.CODLO_ANT, B.EMPRESA,     SUBSTRING(D.CODLO_ANT FROM 2 FOR 5) AS CODLO,     "
         "SUBSTRING(D.CFPRO_ANT FROM 1 FOR 2) AS FUNCAO,     SUBSTRING(D.CFPRO_ANT FROM 4 FOR 3) AS SUBFUNCAO,     "
         "SUBSTRING(D.CFPRO_ANT FROM 8 FOR 4) AS PROGRAMA,     SUBSTRING(D.CFPRO_ANT FROM 13 FOR 4) AS PROJATIV,     "
         "SUBSTRING(D.CATEC_ANT FROM 1 FOR 1) AS CATEGORIA,     SUBSTRING(D.CATEC_ANT FROM 3 FOR 1) AS GRUPO,     "
         "SUBSTRING(D.CATEC_ANT FROM 5 FOR 2) AS MODALIDADE,     SUBSTRING(D.CATEC_ANT FROM 8 FOR 2) AS ELEMENTO,     "
         "SUBSTRING(D.CATEC_ANT FROM 11 FOR 2) AS DESDOBRO,     D.LICIT, D.NUMLIC, D.NEMPG, D.TPEM, D.DATAE,  "
         "F.INSMF, F.CODIF, V.VINCODIGO_KVB,     SUM(D.VADEM) AS VADEM,     SUM(A.PROCESSADO) AS PROCESSADO,     "
         "SUM(A.NPROCESSADO) AS NPROCESSADO FROM CALCULA_APAGAR(" + IJan + ") A " +
         " INNER JOIN DESDIS B ON B.FICHA = A.FICHA " + " INNER JOIN DESPES D ON D.PKEMP = A.PKEMP " +
         " INNER JOIN DESFOR F ON F.CODIF = A.CODIF " +
         " INNER JOIN VINCODIGO V ON V.VINGRUPO = B.VINGRUPO AND V.VINCODIGO = B.VINCODIGO " + "WHERE " +
         "    (B.BALCO LIKE '3211%') " + "AND (A.VADEM > 0) " + "AND B.EMPRESA = " + E +
         "GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"},
        {"arquivo 22 - ordenador da unidade",
         "SELECT FIRST 1 X.CPF AS \"AG_CPF\"        FROM KVBZU_AGENTEPOLITICO X         INNER JOIN KVBZU_ORDENADOR "
         "Z ON X.CODIGO = Z.CODIGO_AG         WHERE Z.UNIDADE = '" + std::string("02001") + "'"},
        {"arquivo 22 - histórico do empenho",
         "SELECT FIRST 1 CAST(SUBSTRING(PRODU FROM 1 FOR 510) AS VARCHAR (510)) PRODU FROM DESPES WHERE NEMPG = 15"},
        {"arquivo 23 - cancelamento de restos",
         "SELECT DISTINCT     SUBSTRING(A.CODLO_ANT FROM 2 FOR 5) AS CODLO,     (SELECT D.NEMPG FROM DESPES D WHERE "
         "D.PKEMP = A.PKEMPA) AS NUMEST,     (SELECT D.DATAE FROM DESPES D WHERE D.PKEMP = A.PKEMPA) AS DATAE,     "
         "(SELECT D.DTLIQ FROM DESPES D WHERE D.PKEMP = A.PKEMPA) AS DTLIQ,     A.NEMPG, A.DATAE AS DATAEST, A.VADEM, "
         "A.PRODU, A.DTLIQ AS DTLIQEST  FROM DESPES A  INNER JOIN DESDIS B ON B.FICHA = A.FICHA  WHERE      (A.VADEM < "
         "0)  AND (A.DATAE >= " + I + " AND A.DATAE <= " + F + ")" + " AND B.EMPRESA = " + E +
         " AND (B.BALCO LIKE '3211%') "},
        {"arquivo 24 - pagamentos de restos",
         "SELECT DISTINCT SUBSTRING(B.CODLO_ANT FROM 2 FOR 5) AS CODLO, A.NEMPG, A.ID, A.DTLAN, A.VALOR, A.CONTA, "
         "D.BALCO, A.CHEQN, B.DATAE, D.CLASSZU,  CASE WHEN    A.NUMSUB = 0 THEN      (SELECT FIRST 1 G.DOCUM FROM "
         "DESPES G WHERE G.PKEMP = A.PKEMP)    ELSE      (SELECT FIRST 1 H.DOC FROM DESSUB H WHERE H.PKEMP = A.PKEMP) "
         " END AS NRNOTA, V.VINCODIGO_KVB     FROM RATEIO_PAGAMENTO A        INNER JOIN DESPES B ON B.PKEMP = "
         "A.PKEMP        INNER JOIN DESDIS C ON C.FICHA = B.FICHA        INNER JOIN DESCON D ON A.CONTA = D.CONTA    "
         "    INNER JOIN VINCODIGO V ON V.VINGRUPO = B.VINGRUPO AND V.VINCODIGO = B.VINCODIGO     WHERE         "
         "(A.DTLAN >= " + I + " AND A.DTLAN <= " + F + ")" + " AND C.EMPRESA =  " + E +
         "    AND (C.BALCO LIKE  '3211%')" + "    AND (NOT D.BALCO LIKE '3111%' OR D.BALCO IS NULL) " + " " +
         "UNION ALL " + " " +
         "SELECT DISTINCT SUBSTRING(B.CODLO_ANT FROM 2 FOR 5) AS CODLO, A.NEMPG, A.ID, A.DTLAN, A.VALOR, "
         "CAST('000000000000' AS VARCHAR(12)) AS CONTA, D.BALCO, A.CHEQN, B.DATAE, CAST('1' AS VARCHAR(2)), " +
         " CASE WHEN " + "   A.NUMSUB = 0 THEN " + "     (SELECT FIRST 1 G.DOCUM FROM DESPES G WHERE G.PKEMP = "
         "A.PKEMP) " + "   ELSE " + "     (SELECT FIRST 1 H.DOC FROM DESSUB H WHERE H.PKEMP = A.PKEMP) " +
         " END AS NRNOTA, V.VINCODIGO_KVB " + "    FROM RATEIO_PAGAMENTO A " +
         "       INNER JOIN DESPES B ON B.PKEMP = A.PKEMP " + "       INNER JOIN DESDIS C ON C.FICHA = B.FICHA " +
         "       INNER JOIN DESCON D ON A.CONTA = D.CONTA " +
         "       INNER JOIN VINCODIGO V ON V.VINGRUPO = B.VINGRUPO AND V.VINCODIGO = B.VINCODIGO " + "    WHERE " +
         "        (A.DTLAN >= " + I + " AND A.DTLAN <= " + F + ")" + " AND C.EMPRESA =  " + E +
         "    AND (C.BALCO LIKE '3211%') " + "    AND (D.BALCO LIKE '3111%') " + "ORDER BY 2"},
        {"arquivo 25 - retenção de restos",
         "SELECT DISTINCT SUBSTRING(B.CODLO_ANT FROM 2 FOR 5) AS CODLO, B.NEMPG, A.PKEMP, B.DATAE, SUM(A.VAREC) AS "
         "VAREC        FROM RECEIT A        INNER JOIN DESPES B ON B.PKEMP = A.PKEMP        LEFT JOIN DESDIS C ON "
         "C.FICHA = B.FICHA        LEFT JOIN RECDIS D ON D.FICHA = A.FICHA        WHERE            (A.DTLAN >= " + I +
         " AND A.DTLAN <= " + F + ")" + " AND C.EMPRESA =  " + E + "       AND (C.BALCO LIKE  '3211%') " +
         "       GROUP BY SUBSTRING(B.CODLO_ANT FROM 2 FOR 5), B.NEMPG, A.PKEMP, B.DATAE"},
        {"arquivo 25 - pagamento com desconto",
         "SELECT R.ID FROM RATEIO_PAGAMENTO R  WHERE R.PKEMP = 15 AND (R.DTLAN >= " + I + " AND R.DTLAN <= " + F +
         ")" + " AND R.CHEQN = 'DESCONTO'"},
        {"arquivo 25 - tipo de retenção",
         "SELECT D.CODRE FROM RECEIT A LEFT JOIN RECDIS D ON D.FICHA = A.FICHA WHERE A.PKEMP = 15"},

        // Files 26 to 30.
        {"arquivo 26 - conciliação bancária",
         "SELECT DISTINCT A.CONTA,  CASE A.GRUPO    WHEN 0 THEN '1'    WHEN 1 THEN '2'    WHEN 2 THEN '5'    WHEN 3 "
         "THEN '3'    WHEN 4 THEN '4'  END AS  GRUPO,  A.NOME, A.DTLAN, A.CHEQN, (A.CREDI+A.DEBIT) AS VALOR, A.SALDO, "
         "B.BALCO, B.CLASSZU  FROM CONCILIA(" + F + ") A " + " INNER JOIN DESCON B ON B.CONTA = A.CONTA " + " WHERE " +
         "     (NOT B.BALCO LIKE '3111%' OR B.BALCO IS NULL) " + " AND (A.DTLAN >= " + I + " AND A.DTLAN <= " + F +
         ") " + " AND (((A.GRUPO > 0) AND (A.GRUPO < 5)) AND (CAST((A.CREDI+A.DEBIT) AS NUMERIC(14,2)) <> 0)) " +
         " AND (B.EMPRESA = " + E + ") " + "ORDER BY A.CONTA, A.DTLAN, A.GRUPO DESC"},
        {"arquivo 27 - saldo inicial",
         "SELECT DISTINCT A.CONTA, A.BALCO, A.CLASSZU, SUM(A.SALDOINICIAL) AS SALDOINICIAL FROM DESCON A      WHERE   "
         "(NOT A.BALCO LIKE '3111%' OR A.BALCO IS NULL) " + std::string("     AND A.EMPRESA = ") + E + " GROUP BY 1, 2, 3 " +
         "UNION ALL " +
         "SELECT CAST('000000000000' AS VARCHAR(12)), A.BALCO, CAST('1' AS VARCHAR(2)), SUM(A.SALDOINICIAL) AS "
         "SALDOINICIAL FROM DESCON A " + "     WHERE " + "  A.BALCO LIKE '3111%' " + "     AND A.EMPRESA = " + E +
         " GROUP BY 1, 2, 3"},
        {"arquivo 28 - contas bancárias",
         "SELECT DISTINCT A.CONTA, A.BALCO, A.CLASSZU  FROM DESCON A WHERE A.BALCO NOT LIKE '3111%' " +
         std::string(" AND A.EMPRESA = ") + E},
        {"arquivo 28 - saldo da conta bancária",
         "SELECT (COALESCE(SUM(B.CREDI),0)- COALESCE(SUM(B.DEBIT),0)) AS VALOR FROM ORDCAI B WHERE B.DTLAN <= " + F +
         " AND B.CONTA ='" + "000000012345" + "'"},
        {"arquivo 28 - contas caixa",
         "SELECT DISTINCT A.CONTA, A.BALCO FROM DESCON A    WHERE    A.BALCO LIKE '3111%' " +
         std::string(" AND A.EMPRESA = ") + E},
        {"arquivo 28 - saldo da conta caixa",
         "SELECT (SUM(B.CREDI)-SUM(B.DEBIT)) AS VALOR FROM ORDCAI B WHERE B.DTLAN <= " + F + " AND B.CONTA ='" +
         "000000000001" + "'"},
        {"arquivo 29 - lançamento contábil",
         "SELECT DISTINCT A.IE, A.IMP,  CASE    WHEN (A.IE < 4) THEN '1'    WHEN (((A.IE > 3) AND (A.IE < 35)) OR (A.IE "
         "> 36)) THEN '2'    WHEN ((A.IE = 35) OR (A.IE = 36)) THEN '3'    ELSE '0'  END AS \"TIPO\"        FROM "
         "CONDIA A        INNER JOIN CONPLA_VORA B ON B.BALCO = A.BALCO AND B.EMPRESA = A.EMPRESA        WHERE        "
         "A.DATAE >= " + I + " AND A.DATAE <= " + F + " " + "       AND NOT A.BALCO IS NULL " + " AND B.EMPRESA = " +
         E + "GROUP BY 1, 2"},
        {"arquivos 29 e 30 - itens do lançamento", itensLancamento},

        // Files 31 to 37.
        {"arquivo 31 - fornecedores em duplicidade",
         "SELECT DISTINCT     A.INSMF, A.NOME, COUNT(*)  FROM DESFOR A  WHERE NOT A.INSMF IS NULL  GROUP BY A.INSMF, "
         "A.NOME  HAVING COUNT(*) > 1 "},
        {"arquivo 31 - fornecedores",
         "SELECT     DISTINCT A.INSMF, A.NOME, A.CODIF,     COALESCE(A.CEPCI, (SELECT FIRST 1 CADCLI.CID FROM CADCLI)) "
         "AS CEPCI,     COALESCE(A.UF, (SELECT FIRST 1 CADCLI.EST FROM CADCLI)) AS UF  FROM DESFOR A  INNER JOIN "
         "DESPES E ON E.CODIF = A.CODIF  INNER JOIN DESDIS D ON D.FICHA = E.FICHA  WHERE     E.DATAE <= " + F + " " +
         " AND D.EMPRESA = " + E},
        {"arquivo 32 - excesso de arrecadação",
         "SELECT DISTINCT S.DTLAN, R.CODRE, S.VALOR FROM DESALD S INNER JOIN RECDIS R ON R.FICHA = S.FICHA WHERE      "
         "(S.IE = 2) " + std::string(" AND R.EMPRESA = ") + E + " AND (S.DTLAN >= " + I + " AND S.DTLAN <= " + F + ")"},
        {"arquivo 33 - liquidação de restos estorno",
         "SELECT DISTINCT      SUBSTRING(B.CODLO FROM 2 FOR 5) AS CODLO,      D.DATAE AS \"DTEMP\", D.NEMPG, "
         "A.NUMSUB,      Q.DATAE AS \"DTLIQ\",      SUM(A.VADEM*-1) AS \"VALOR\" FROM VIEWLIQ A   INNER JOIN DESPES D "
         "         ON D.PKEMP      = A.PKEMP   INNER JOIN DESDIS B          ON B.FICHA      = D.FICHA   INNER JOIN "
         "DESFOR C          ON C.CODIF      = D.CODIF   LEFT  JOIN VIEWLIQ Q         ON Q.PKEMP      = A.PKEMP AND "
         "Q.NUMSUBA = A.NUMSUB WHERE     (A.DATAE >= " + I + " AND A.DATAE <= " + F + ") " + "AND (A.VADEM < 0) " +
         "AND (B.BALCO LIKE '3211%') " + " AND B.EMPRESA = " + E + "GROUP BY 1,2,3,4,5"},
        {"arquivo 34 - pagamento estorno",
         "SELECT DISTINCT    B.DATAE \"DTEMP\", SUBSTRING(C.CODLO FROM 2 FOR 5) AS CODLO, A.NEMPG, A.NUMSUB, A.DTLAN, "
         "SUM(A.VALOR*-1) AS \"VALOR\" " + rateioJoins + " WHERE      (A.DTLAN >= " + I + " AND A.DTLAN <= " + F +
         ") " + " AND (C.EXTRA = 'N') " + " AND (A.VALOR < 0) " + " AND (NOT C.BALCO LIKE '3211%' OR C.BALCO IS NULL) " +
         " AND C.EMPRESA = " + E + " GROUP BY B.DATAE, SUBSTRING(C.CODLO FROM 2 FOR 5), A.NEMPG, A.NUMSUB, A.DTLAN"},
        {"arquivo 35 - liquidação estorno",
         "SELECT DISTINCT       SUBSTRING(B.CODLO FROM 2 FOR 5) AS CODLO,       D.DATAE AS \"DTEMP\", D.NEMPG, "
         "A.NUMSUB,       A.DATAE AS \"DTLIQ\",       SUM(A.VADEM*-1) AS \"VALOR\"  FROM VIEWLIQ A    INNER JOIN "
         "DESPES D          ON D.PKEMP      = A.PKEMP    INNER JOIN DESDIS B          ON B.FICHA      = D.FICHA    "
         "INNER JOIN DESFOR C          ON C.CODIF      = D.CODIF    LEFT  JOIN VIEWLIQ Q         ON Q.PKEMP      = "
         "A.PKEMP AND Q.NUMSUBA = A.NUMSUB  WHERE      (A.DATAE >= " + I + " AND A.DATAE <= " + F + ") " +
         " AND (NOT B.BALCO LIKE '3211%' OR B.BALCO IS NULL) " + " AND (A.VADEM < 0) " + " AND (B.EXTRA = 'N') " +
         " AND B.EMPRESA = " + E + " GROUP BY 1,2,3,4,5"},
        {"arquivo 36 - liquidação de restos",
         "SELECT DISTINCT SUBSTRING(B.CODLO FROM 2 FOR 5) AS CODLO, P.NEMPG, A.NUMSUB, A.DATAE, N.NOTA, N.SERIE, C.UF, "
         "SUM(A.VADEM) AS VADEM FROM VIEWLIQ A INNER JOIN DESPES P ON P.PKEMP = A.PKEMP INNER JOIN DESDIS B ON B.FICHA "
         "= P.FICHA INNER JOIN DESFOR C ON C.CODIF = P.CODIF LEFT JOIN NOTA    N ON N.PKEMP = P.PKEMP WHERE (A.DATAE "
         ">= " + I + " AND A.DATAE <= " + F + ")" + " AND B.EMPRESA = " + E + " AND (B.BALCO LIKE '3211%') " +
         " AND (A.VADEM > 0) " + "GROUP BY 1,2,3,4,5,6,7"},
        {"arquivo 37 - pagamentos de restos estorno",
         "SELECT DISTINCT  A.ID, A.ORDPG, A.ITEM, A.PKEMP, A.NEMPG, A.NUMSUB, A.DESCO, A.ANULA, A.CONTA,  A.CHEQN, "
         "A.VALOR, A.DTLAN, A.EMPRESA, SUBSTRING(C.CODLO FROM 2 FOR 5) AS CODLO, E.BALCO, E.EMPRESA,  CASE WHEN    "
         "A.NUMSUB = 0 THEN      (SELECT FIRST 1 G.DOCUM FROM DESPES G WHERE G.PKEMP = A.PKEMP)    ELSE      (SELECT "
         "FIRST 1 H.DOC FROM DESSUB H WHERE H.PKEMP = A.PKEMP)  END AS NRNOTA, G.VINCODIGO_KVB " + rateioJoins +
         " WHERE      (A.DTLAN >= " + I + " AND A.DTLAN <= " + F + ")" + " AND (A.VALOR < 0) " +
         " AND (C.BALCO LIKE '3211%') " + "AND C.EMPRESA = " + E + " ORDER BY 5"},

        // Files 38 to 41.
        {"arquivo 38 - agentes políticos, janeiro",
         "SELECT CODIGO, CPF, RG, ORGAO, NOME, MUNICIPIO, UF, EMAIL, TIPO, DATA FROM KVBZU_AGENTEPOLITICO " +
         std::string(" WHERE (DATA <= ") + "'31.01.2012'" + ")"},
        {"arquivo 38 - agentes políticos",
         "SELECT CODIGO, CPF, RG, ORGAO, NOME, MUNICIPIO, UF, EMAIL, TIPO, DATA FROM KVBZU_AGENTEPOLITICO " +
         std::string(" WHERE (DATA >= ") + I + " AND DATA <= " + F + ")"},
        {"arquivo 39 - ordenadores",
         "SELECT DISTINCT       O.UNIDADE, A.CPF, O.DTINI, O.DTFIM FROM KVBZU_ORDENADOR O INNER JOIN "
         "KVBZU_AGENTEPOLITICO A ON O.CODIGO_AG = A.CODIGO WHERE     (((EXTRACT (MONTH FROM O.DTINI)) = " +
         std::string("03") + ") OR ((EXTRACT (MONTH FROM O.DTFIM)) = " + "03" + "))" +
         "AND EXISTS (SELECT                 DISTINCT SUBSTRING(T.CODLO FROM 2 FOR 5)                 FROM TABUNIDADE "
         "T                 LEFT JOIN DESORC D ON D.CODLO = T.CODLO                 LEFT JOIN KVBZU_GESTOR G ON "
         "G.UNIDADE = SUBSTRING(T.CODLO FROM 2 FOR 5)                 INNER JOIN KVBZU_AGENTEPOLITICO A ON A.CODIGO = "
         "G.CODIGO_AG                WHERE (D.EMPRESA = " + E + ") AND SUBSTRING(T.CODLO FROM 2 FOR 5) = O.UNIDADE)"},
        {"arquivo 40 - gestores",
         "SELECT DISTINCT A.CPF, G.DTINI, G.DTFIM FROM KVBZU_GESTOR G INNER JOIN KVBZU_AGENTEPOLITICO A ON "
         "G.CODIGO_AG = A.CODIGO  WHERE ((EXTRACT (MONTH FROM G.DTINI)) = " + std::string("03") +
         ") OR ((EXTRACT (MONTH FROM G.DTFIM)) = " + "03" + ") "},
        {"arquivo 41 - dados estatísticos",
         "SELECT DISTINCT     REFERENCIA, CAMPO_01, CAMPO_02, CAMPO_03, CAMPO_04, CAMPO_05, CAMPO_06, CAMPO_07,     "
         "CAMPO_08, CAMPO_09, CAMPO_10, CAMPO_11, CAMPO_12, CAMPO_13, CAMPO_14, CAMPO_15,     CAMPO_16, CAMPO_17, "
         "CAMPO_18, CAMPO_19, CAMPO_20, CAMPO_21 FROM KVBZU_ESTATISTICA WHERE REFERENCIA = '" + std::string("03") + "/" +
         "2012" + "'"},

        // Annex IV: one statement per rule, in the form the row builder composes.
        {"anexo IV - regra A, saldo anterior",
         "SELECT SUM(CAST(ORDCAI.CREDI AS NUMERIC(14,2)) - CAST(ORDCAI.DEBIT AS NUMERIC(14,2))) AS VALOR FROM ORDCAI "
         "LEFT JOIN DESCON X ON X.CONTA = ORDCAI.CONTA WHERE ORDCAI.DTLAN < " + aIni +
         " AND (X.BALCO LIKE '3111%') AND (X.VINGRUPO LIKE '01%') AND X.EMPRESA = '01'"},
        {"anexo IV - regra A, saldo inicial",
         "SELECT SUM(CAST(X.SALDOINICIAL AS NUMERIC(14,2))) AS VALOR FROM DESCON X WHERE (X.BALCO LIKE '311%' OR "
         "X.BALCO LIKE '312%') AND (X.VINGRUPO LIKE '01%') AND X.EMPRESA = '01'"},
        {"anexo IV - regra B, depósitos",
         "SELECT SUM(CAST(RECEIT.VAREC AS NUMERIC(14,2))) AS VALOR FROM RECEIT INNER JOIN RECDIS X ON X.FICHA = "
         "RECEIT.FICHA WHERE RECEIT.DTLAN >= " + aIni + " AND RECEIT.DTLAN <= " + aFim +
         " and (balco like '323%') and (balco not like '3237%')" + vinculoX + " AND X.EMPRESA = '01'"},
        {"anexo IV - regra C, empenhos do mês",
         "SELECT SUM(DP.VADEM) AS VALOR FROM DESPES DP INNER JOIN DESDIS ON DESDIS.FICHA = DP.FICHA WHERE "
         "DESDIS.EXTRA = 'N' AND ((DP.VADEM > 0 AND EXTRACT(MONTH FROM DP.DATAE) = 3) OR (DP.VADEM < 0 AND EXISTS "
         "(SELECT 1 FROM DESPES A WHERE A.PKEMP = DP.PKEMPA AND EXTRACT(MONTH FROM A.DATAE) = 3)))" + vinculoDp +
         " AND DESDIS.EMPRESA = '01'"},
        {"anexo IV - regra C, pagos no mês",
         "SELECT SUM(DP.VAPAG) AS VALOR FROM DESPES DP INNER JOIN DESDIS ON DESDIS.FICHA = DP.FICHA WHERE "
         "DESDIS.EXTRA = 'N' AND DP.SUBEM = 0 AND EXTRACT(MONTH FROM DP.DTPAG) = 3 AND EXTRACT(MONTH FROM DP.DATAE) = 3"
         + vinculoDp + " AND DESDIS.EMPRESA = '01'"},
        {"anexo IV - regra C, parcelas pagas no mês",
         "SELECT SUM(DESSUB.VAPAG) AS VALOR FROM DESSUB INNER JOIN DESPES DP ON DP.PKEMP = DESSUB.PKEMP INNER JOIN "
         "DESDIS ON DESDIS.FICHA = DP.FICHA WHERE DESDIS.EXTRA = 'N' AND EXTRACT(MONTH FROM DESSUB.DTPAG) = 3 AND "
         "EXTRACT(MONTH FROM DP.DATAE) = 3 AND (DESSUB.VAPAG > 0 OR DP.VADEM >= 0)" + vinculoDp +
         " AND DESDIS.EMPRESA = '01'"},
        {"anexo IV - regra D, anulações de meses anteriores",
         "SELECT SUM(DESPES.VADEM) AS NOMES FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA WHERE "
         "DESDIS.EXTRA = 'N' AND DESPES.VADEM < 0 AND EXTRACT(MONTH FROM DESPES.DATAE) = 3 AND EXISTS (SELECT 1 FROM "
         "DESPES A WHERE A.PKEMP = DESPES.PKEMPA AND EXTRACT(MONTH FROM A.DATAE) < 3)" + vinculoDespes +
         " AND DESDIS.EMPRESA = '01'"},
        {"anexo IV - regra E, pagamentos extra",
         "SELECT SUM(DESPES.VAPAG) AS VAPAG FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA WHERE "
         "DESDIS.EXTRA = 'S' AND DESPES.SUBEM = 0 AND EXTRACT(MONTH FROM DESPES.DTPAG) = 3 and (balco like '323%') and "
         "(balco not like '3237%') " + vinculoDespes + " AND DESDIS.EMPRESA = '01'"},
        {"anexo IV - regra F, pagos no mês de outros meses",
         "SELECT SUM(X.VAPAG) AS VAPAG FROM VIEWVAPAG X INNER JOIN DESDIS ON DESDIS.FICHA = X.FICHA INNER JOIN DESPES "
         "ON DESPES.PKEMP = X.PKEMP WHERE X.VAPAG > 0 AND DESDIS.EXTRA = 'N' AND EXTRACT(MONTH FROM X.DTPAG) = 3 AND "
         "EXTRACT(MONTH FROM DESPES.DATAE) <> 3" + vinculoX + " AND DESDIS.EMPRESA = '01'"},
        {"anexo IV - regra H, restos a pagar",
         "SELECT SUM(CAST(X.VAPAG AS NUMERIC(14,2))) AS VAPAG FROM VIEWVAPAG X INNER JOIN DESDIS ON DESDIS.FICHA = "
         "X.FICHA WHERE X.DTPAG >= " + aIni + " AND X.DTPAG <= " + aFim +
         " AND DESDIS.EXTRA = 'S' AND DESDIS.BALCO LIKE '3211%'" + vinculoX + " AND DESDIS.EMPRESA = '01'"},
        {"anexo IV - regra I, receitas intra-orçamentárias",
         "SELECT X.N2, X.NOME2, SUM(X.MES) AS MES, CAST(SUM(X.ATUAL) AS DOUBLE PRECISION) AS ATUAL FROM "
         "RECEITA_NIVEL(" + aIni + ", " + aFim + ") X INNER JOIN RECDIS ON RECDIS.FICHA = X.FICHA WHERE X.N2 LIKE '7%' "
         "AND (RECDIS.VINGRUPO LIKE '01%' AND RECDIS.VINCODIGO LIKE '001%') AND RECDIS.EMPRESA = '01' GROUP BY X.N2, "
         "X.NOME2"},
        {"anexo IV - regra J, receita",
         "SELECT SUM(RECEIT.VAREC) AS VALOR FROM RECEIT INNER JOIN RECDIS X ON X.FICHA = RECEIT.FICHA WHERE "
         "RECEIT.DTLAN >= " + aIni + " AND RECEIT.DTLAN <= " + aFim + " AND X.CODRE LIKE '11%'" + vinculoX +
         " AND X.EMPRESA = '01'"},
        {"anexo IV - regra J, despesa paga",
         "SELECT SUM(VIEWVAPAG.VAPAG) AS VAPAG FROM VIEWVAPAG INNER JOIN DESPES ON DESPES.PKEMP = VIEWVAPAG.PKEMP "
         "INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA WHERE VIEWVAPAG.DTPAG >= " + aIni +
         " AND VIEWVAPAG.DTPAG <= " + aFim + " AND DESDIS.CFPRO LIKE '10%'" + vinculoDespes +
         " AND DESDIS.EMPRESA = '01'"},
        {"anexo IV - regra J, despesa empenhada",
         "SELECT SUM(DESPES.VADEM) AS VALOR FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA WHERE "
         "DESPES.DATAE >= " + aIni + " AND DESPES.DATAE <= " + aFim + " AND DESDIS.CFPRO LIKE '10%'" + vinculoDespes +
         " AND DESDIS.EMPRESA = '01'"},

        // Annex III.
        {"anexo III - grupo do vínculo", "SELECT VINGRUPO,VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO='01'"},
        {"anexo III - código do vínculo",
         "SELECT VINCODIGO,VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO='01' AND VINCODIGO='001'"},
        {"anexo III - diário",
         "SELECT SEQUENCIA, BALCO, TITCO, DATAE, HISTO, DEBIT, CREDI, SALDO, IE, DISCRI, IMP, SEQ, TIPO, VINGRUPO, "
         "VINCODIGO, AUTOMA, COALESCE(EMPRESA, 0) AS EMPRESA, TIPO_FINAL FROM CONDIA WHERE DATAE <= " + aFim +
         " AND IE NOT IN (34, 35, 36) AND VINGRUPO LIKE '01%' AND VINCODIGO LIKE '001%' AND CONDIA.EMPRESA = '01' "
         "ORDER BY BALCO"},
        {"anexo III - contas",
         "SELECT DISTINCT SUBSTRING(CONDIA.BALCO FROM 1 FOR 1) AS ORDEM, CONDIA.BALCO, COALESCE(CONPLA_VORA.TITCO, "
         "CONPLA.TITCO) AS NOME_CONTA, COALESCE(CONPLA_VORA.D_C, CONPLA.D_C) AS D_C, SUBSTRING(CONDIA.BALCO FROM 2 FOR "
         "1) AS TIP, COALESCE(CONDIA.EMPRESA, 0) AS EMPRESA FROM CONDIA INNER JOIN CONPLA_VORA ON CONPLA_VORA.BALCO = "
         "CONDIA.BALCO AND CONPLA_VORA.EMPRESA = CONDIA.EMPRESA LEFT JOIN CONPLA ON CONPLA.BALCO = CONDIA.BALCO WHERE "
         "1 = 1 AND CONDIA.EMPRESA = '01' UNION SELECT SUBSTRING(CONPLA.BALCO FROM 1 FOR 1), CONPLA.BALCO, "
         "CONPLA.TITCO, CONPLA.D_C, SUBSTRING(CONPLA.BALCO FROM 2 FOR 1), 0 FROM CONPLA WHERE SUBSTRING(CONPLA.BALCO "
         "FROM 5 FOR 2) = '00' ORDER BY 1, 4, 2"},
        {"anexo III - encerramento",
         "SELECT SUM(DEBIT) AS DEBIT, SUM(CREDI) AS CREDI FROM CONDIA WHERE BALCO = '351101' AND IE IN (1, 2, 3) AND "
         "DATAE = '01/01/2012' AND VINGRUPO LIKE '01%' AND CONDIA.EMPRESA = '01'"},

        // Annex I.
        {"anexo I - conta informada", "select saldo from descon where conta='" + std::string("000000012345") + "'"},
        {"anexo I - conciliação bancária",
         "SELECT BC.BANCO, BC.NOME, CC.* FROM CONCILIACAO('" + std::string("03/31/2012") + "') CC " +
         "INNER JOIN DESCON DC ON DC.CONTA = CC.CONTA " + "INNER JOIN BANCOS BC ON DC.BANCO = BC.BANCO " +
         "WHERE DC.VINGRUPO LIKE '01%' AND DC.VINCODIGO LIKE '001%' AND DC.CONTA = '000000012345' AND DC.EMPRESA = "
         "'01'" + " ORDER BY CC.CONTA, CC.GRUPO"},
        {"anexo I - tipos de conta", "SELECT DISTINCT TIPO FROM DESCON WHERE DESCON.EMPRESA = '01'"},
        {"anexo I - pesquisa de contas", "SELECT * FROM DESCON " + std::string(" WHERE DESCON.EMPRESA = '01'")},
        {"anexo I - procurar contas",
         "SELECT * FROM DESCON  WHERE  (Upper(DESCON.EMPRESA) like '01%') AND  (Upper(DESCON.CONTA) like '123%') AND  "
         "(Upper(DESCON.RECUR) like 'FPM%') AND DESCON.BANCO='001' AND ( DESCON.TIPO = 'C' or  DESCON.TIPO IS NULL) "
         "AND DESCON.VINGRUPO LIKE '01%' AND DESCON.VINCODIGO LIKE '001%' AND DESCON.BALCO LIKE '3112%' ORDER BY "
         "RECUR"},
        {"anexo I - grupo de vínculo", "select * FROM VINGRUPO WHERE VINGRUPO LIKE '01%'"},
        {"anexo I - código de vínculo", "select * FROM VINCODIGO WHERE VINGRUPO LIKE '01%' and VINCODIGO like '001%'"},

        // Annex II.
        {"anexo II - unidade / setor", "select cod, desti from destino where cod = '" + std::string("000000012") + "' "},
        {"anexo II - pesquisa unidade / setor",
         "SELECT DESTINO.COD AS CODIGO, DESTINO.DESTI AS DESCRICAO, DESTINO.RESP, DESTINO.EMPRESA, TABEMPRESA.NOME "
         "FROM DESTINO INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = DESTINO.EMPRESA WHERE DESTINO.COD IS NOT NULL "
         " AND COD LIKE '000000012%'  AND  (Upper(DESTI) like 'SAUDE%') ORDER BY COD "},
        {"anexo II - quantidades anteriores",
         "SELECT ICADREQ.CADPRO, SUM(ICADREQ.QUAN1) AS QTDE, SUM(ICADREQ.QUAN2) AS QTDS FROM ICADREQ INNER JOIN REQUI "
         "ON REQUI.REQUI = ICADREQ.REQUI INNER JOIN CENTROCUSTO ON CENTROCUSTO.CODCCUSTO = ICADREQ.CODCCUSTO INNER "
         "JOIN DESTINO ON DESTINO.COD = CENTROCUSTO.DESTINO WHERE (REQUI.DATAE < " + aIniPt + " OR REQUI.DTPAG < " +
         aIniPt + ") AND (CENTROCUSTO.DESTINO = '000000012') GROUP BY ICADREQ.CADPRO ORDER BY ICADREQ.CADPRO"},
        {"anexo II - movimento do mês",
         "SELECT ICADREQ.CADPRO, CADEST.DISC1, CADEST.UNID1, ICADREQ.CODCCUSTO AS DESTINO, CENTROCUSTO.DESCR AS DESTI, "
         "SUM(ICADREQ.QUAN1) AS QUAN1, SUM(ICADREQ.QUAN2) AS QUAN2, SUM(ICADREQ.VATO1) AS VATO1 FROM ICADREQ INNER "
         "JOIN REQUI ON REQUI.REQUI = ICADREQ.REQUI INNER JOIN CADEST ON CADEST.CADPRO = ICADREQ.CADPRO INNER JOIN "
         "CENTROCUSTO ON CENTROCUSTO.CODCCUSTO = ICADREQ.CODCCUSTO INNER JOIN DESTINO ON DESTINO.COD = "
         "CENTROCUSTO.DESTINO WHERE (REQUI.ENTR = 'S' OR REQUI.SAID = 'S') AND ((REQUI.DATAE >= " + aIniPt +
         " AND REQUI.DATAE <= " + aFimPt + ") OR (REQUI.DTPAG >= " + aIniPt + " AND REQUI.DTPAG <= " + aFimPt +
         ")) AND (DESTINO.EMPRESA = 01) GROUP BY ICADREQ.CADPRO, CADEST.DISC1, CADEST.UNID1, ICADREQ.CODCCUSTO, "
         "CENTROCUSTO.DESCR ORDER BY 2, 7, 6, 5"},

        // Annexes V and VI.
        {"anexo V - totais",
         "Select SUM(ORCADA_ATUAL) PREVISTO, SUM(MES) MES, SUM(ATUAL) ATUAL,sum(dif_mais) DIF_MAIS,sum(dif_menos) "
         "DIF_MENOS  From RECEITA_NIVEL(" + aIniPt + "," + aFimPt + ") " +
         "INNER JOIN RECDIS ON RECDIS.FICHA = RECEITA_NIVEL.FICHA " + " WHERE RECDIS.EMPRESA = '01'"},
        {"anexo V - totais por vínculo",
         "Select SUM(ORCADA_ATUAL) PREVISTO, SUM(MES) MES, SUM(ATUAL) ATUAL,sum(dif_mais) DIF_MAIS,sum(dif_menos) "
         "DIF_MENOS  From RECEITA_NIVEL(" + aIniPt + "," + aFimPt + ") " +
         "INNER JOIN RECDIS ON RECDIS.FICHA = RECEITA_NIVEL.FICHA " +
         "where VinGrupo = '01' and VinCodigo = '001'  AND RECDIS.EMPRESA = '01'"},
        {"anexo V - níveis",
         "Select N1 NIVEL, NOME1 NOME, SUM(ORCADA_ATUAL) PREVISTO, SUM(MES) MES, SUM(ATUAL) ATUAL, SUM(DIF_MAIS) "
         "DIF_MAIS, SUM(DIF_MENOS) DIF_MENOS From " + receitaNivel +
         " INNER JOIN RECDIS ON RECDIS.FICHA = RECEITA_NIVEL.FICHA WHERE RECDIS.EMPRESA = '01' GROUP BY N1, NOME1 "
         "UNION Select N3, NOME3, SUM(ORCADA_ATUAL), SUM(MES), SUM(ATUAL), SUM(DIF_MAIS), SUM(DIF_MENOS) From " +
         receitaNivel + " INNER JOIN RECDIS ON RECDIS.FICHA = RECEITA_NIVEL.FICHA WHERE NOT N3 IS NULL AND "
         "RECDIS.EMPRESA = '01' GROUP BY N3, NOME3 UNION Select N7, NOME7, SUM(ORCADA_ATUAL), SUM(MES), SUM(ATUAL), "
         "SUM(DIF_MAIS), SUM(DIF_MENOS) From " + receitaNivel + " INNER JOIN RECDIS ON RECDIS.FICHA = "
         "RECEITA_NIVEL.FICHA WHERE RECDIS.EMPRESA = '01' GROUP BY N7, NOME7"},
        {"anexo V - níveis por vínculo",
         "Select N4 NIVEL, NOME4 NOME, SUM(ORCADA_ATUAL) PREVISTO, SUM(MES) MES, SUM(ATUAL) ATUAL, SUM(DIF_MAIS) "
         "DIF_MAIS, SUM(DIF_MENOS) DIF_MENOS From " + receitaNivel + " inner join RecDis on codre = n4 Where VinGrupo "
         "= '01' and VinCodigo = '001'  AND RECDIS.EMPRESA = '01'  and NOT N4 IS NULL GROUP BY N4, NOME4"},
        {"anexo VI - dotações",
         "select x.codlo, x.poder, tp.nome nomepoder, x.poder||x.orgao orgao, tg.nome nomeorgao, tu.nome nomeunidade, "
         "x.funcao, x.projativ, x.ficha, x.cfpro, x.subfuncao, x.programa, x.catec, x.dotac from desdis x inner join "
         "tabpoder tp on tp.poder = x.poder inner join taborgao tg on tg.orgao = x.orgao and tg.poder = x.poder inner "
         "join tabunidade tu on tu.codlo = x.codlo where (x.cfpro is not null) and " +
         std::string(" x.vingrupo like '01%'  and x.vincodigo like '001%'  and x.empresa = '01'") +
         " order by x.codlo, x.cfpro, x.catec "},
        {"anexo VI - suplementações",
         "select desald.ficha, sum(desald.valor) as supleposant from desald inner join desdis x on x.ficha = "
         "desald.ficha where desald.valor > 0 and extract(month from desald.dtlan) < 3 and  x.vingrupo like '01%'  "
         "and x.empresa = '01' group by desald.ficha"},
        {"anexo VI - empenhos",
         "select despes.ficha, sum(despes.vadem) as empmes from despes inner join desdis x on x.ficha = despes.ficha "
         "where despes.vadem > 0 and extract(month from despes.datae) = 3 and  x.vingrupo like '01%'  group by "
         "despes.ficha"},
        {"anexo VI - empenhos pagos",
         "select despes.ficha, sum(despes.vapag) as emppagacu from despes inner join desdis x on x.ficha = "
         "despes.ficha where despes.subem = 0 and x.orgao <> '99' and extract(month from despes.dtpag) <= 3 and  "
         "x.vingrupo like '01%'  group by despes.ficha"},
        {"anexo VI - parcelas pagas",
         "select despes.ficha, sum(dessub.vapag) as subpagmes from dessub inner join despes on despes.pkemp = "
         "dessub.pkemp inner join desdis x on x.ficha = despes.ficha where x.orgao <> '99' and extract(month from "
         "dessub.dtpag) = 3 and  x.vingrupo like '01%'  group by despes.ficha"},

        // Annexes VII, VIII and IX.
        {"anexo VII - saldo anterior",
         "SELECT SUM(O.CREDI) - SUM(O.DEBIT) AS SALDO FROM ORDCAI O LEFT JOIN DESCON C ON C.CONTA = O.CONTA WHERE "
         "O.DTLAN < " + aIniPt + " AND (C.BALCO LIKE '3111%' OR C.BANCO='000')  and c.vingrupo like '01%'  and "
         "c.vincodigo like '001%'  and c.empresa = '01'"},
        {"anexo VII - movimento",
         "SELECT O.DTLAN, O.ORDCRE AS ORDEM, O.ORDPG, O.NTRANSF, O.CHEQN, O.CONTA, O.NOME AS HISTORICO, O.DEBIT AS "
         "CREDITO, O.CREDI AS DEBITO, C.BANCO AS BCO FROM ORDCAI O LEFT JOIN CHEQORD Q ON Q.CHEQORD = O.CHEQORD INNER "
         "JOIN DESCON C ON C.CONTA = O.CONTA WHERE O.DTLAN >= " + aIniPt + " AND O.DTLAN <= " + aFimPt +
         " AND (C.BALCO LIKE '3111%' OR C.BANCO='000')  and c.vingrupo like '01%'  and c.empresa = '01' AND "
         "(O.CREDI <> 0 OR O.DEBIT <> 0) ORDER BY 1,8,2,3,4"},
        {"anexo VIII - pagamentos do mês",
         "SELECT VIEWVAPAG.PKEMP, COALESCE(CAST(SUM(VIEWVAPAG.VAPAG) AS DOUBLE PRECISION),0)  AS VAPAG FROM VIEWVAPAG"
         " WHERE EXTRACT(MONTH FROM VIEWVAPAG.DTPAG) = 03 GROUP BY VIEWVAPAG.PKEMP"},
        {"anexo VIII - empenhos emitidos",
         "SELECT DESPES.PKEMP, DESPES.NEMPG, DESPES.DATAE, DESDIS.PODER||'.'||DESDIS.ORGAO||'.'||DESDIS.UNIDADE AS "
         "UND, DESDIS.FUNCAO, DESDIS.PROJATIV, DESDIS.CATEC, DESPES.VADEM, DESFOR.NOME FROM DESPES INNER JOIN DESDIS "
         "ON DESDIS.FICHA = DESPES.FICHA INNER JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF WHERE (DESPES.TPEM IN "
         "('OR', 'ES', 'GL') OR EXISTS (SELECT 1 FROM DESPES A WHERE A.PKEMP = DESPES.PKEMPA AND A.TPEM IN ('OR', "
         "'ES', 'GL'))) AND EXTRACT(MONTH FROM DESPES.DATAE) = 03 and DESPES.vingrupo like '01%'  and "
         "DESPES.vincodigo like '001%'  and DESPES.vadem >0  AND DESDIS.EMPRESA = '01' ORDER BY DESPES.NEMPG"},
        {"anexo IX - pagamentos sem rateio",
         "SELECT DS.PKEMP FROM DESSUB DS INNER JOIN DESPES DP ON DP.PKEMP = DS.PKEMP WHERE NOT EXISTS(SELECT 1 FROM "
         "RATEIO_PAGAMENTO RP WHERE RP.PKEMP=DS.PKEMP AND RP.NUMSUB=DS.NUMSUB)  AND DS.DTPAG>='01." + std::string("03") +
         "." + "2012" + "' AND DS.DTPAG<= '" + "31" + "." + "03" + "." + "2012" + "'"},
        {"anexo IX - pagamentos realizados",
         "SELECT DP.NEMPG, DP.DATAE, RP.DTLAN AS DTPAG, RP.CONTA, RP.CHEQN AS NROCHEQUE, DP.PROC, DF.NOME, "
         "SUM(RP.VALOR) AS VAPAG, CASE WHEN UPPER(RP.CHEQN) STARTING WITH 'DESCON' THEN 0 ELSE SUM(RP.DESCO) END AS "
         "DESCO FROM RATEIO_PAGAMENTO RP INNER JOIN DESPES DP ON DP.PKEMP = RP.PKEMP INNER JOIN DESDIS DD ON DD.FICHA "
         "= DP.FICHA INNER JOIN DESFOR DF ON DF.CODIF = DP.CODIF WHERE DD.FICHA IS NOT NULL AND RP.DTLAN BETWEEN "
         "'01.03.2012' AND '31.03.2012' and DP.vingrupo like '01%'  and DP.vincodigo like '001%'  AND (DD.EXTRA ='N') "
         " AND DD.EMPRESA = '01' GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 5 "},

        // Annexes X and XII.
        {"anexo X - lei orçamentária", "SELECT PARAMORC.LEI, PARAMORC.DTLEI, PARAMORC.PERCE FROM PARAMORC"},
        {"anexo X - receita prevista", "SELECT SUM(RECDIS.TOTOR) TOTOR FROM RECDIS"},
        {"anexo X - receita prevista da entidade",
         "SELECT SUM(RECDIS.TOTOR) TOTOR FROM RECDIS WHERE RECDIS.EMPRESA = '" + std::string("01") + "'"},
        {"anexo X - total suplementado",
         "SELECT SUM(DESALD.VALOR) AS SUPLEMENTADO, CAST(COALESCE( ((SUM(DESALD.VALOR) / (SELECT SUM(DESDIS.DOTAC) "
         "FROM DESDIS))*100),0) AS NUMERIC(12,3))  AS PERC     FROM DESALD     INNER JOIN DESDIS ON "
         "DESDIS.FICHA=DESALD.FICHA     WHERE     (DESALD.DTLAN>='01.03.2012' AND DESALD.DTLAN<='31.03.2012') AND  "
         "DESALD.IE IN (1,2,3,4,5) AND (desdis.dotac <> 0 OR ESPECIAL='N') AND DESALD.DECRETO IN (SELECT "
         "CADDECRETO.DECRETO FROM CADDECRETO WHERE CADDECRETO.DTLAN>='01.03.2012' AND CADDECRETO.DTLAN<='31.03.2012' "
         "AND CADDECRETO.LEI = (SELECT FIRST 1 PARAMORC.LEI FROM PARAMORC)) AND DESDIS.EMPRESA = '01'"},
        {"anexo X - anulação",
         creditosAdicionais + "ANULACAO" + creditosPeriodo +
         " AND desald.ie=1 and desald.valor > 0  AND (desdis.dotac <> 0 OR ESPECIAL='N') " + creditosEntidade},
        {"anexo X - excesso",
         creditosAdicionais + "EXCESSO" + creditosPeriodo + " AND desald.ie=2 and (desdis.dotac <> 0 OR ESPECIAL='N') " +
         creditosEntidade},
        {"anexo X - crédito",
         creditosAdicionais + "CREDITO" + creditosPeriodo +
         " AND desald.ie IN (3,4,5) and (desdis.dotac <> 0 OR ESPECIAL='N') " + creditosEntidade},
        {"anexo X - anulação especial",
         creditosAdicionais + "EXTRA_ANULACAO" + creditosPeriodo + " AND desald.ie=1 and desald.valor > 0 AND " +
         "(desdis.dotac = 0 AND (DESDIS.ESPECIAL<>'N' OR DESDIS.ESPECIAL IS NULL)) " + creditosEntidade},
        {"anexo X - excesso especial",
         creditosAdicionais + "EXTRA_EXCESSO" + creditosPeriodo +
         " AND desald.ie=2 AND (desdis.dotac = 0 AND (DESDIS.ESPECIAL<>'N' OR DESDIS.ESPECIAL IS NULL)) " +
         creditosEntidade},
        {"anexo X - crédito especial",
         creditosAdicionais + "EXTRA_CREDITO" + creditosPeriodo +
         " AND desald.ie IN (3,4,5) AND (desdis.dotac = 0 AND (DESDIS.ESPECIAL<>'N' OR DESDIS.ESPECIAL IS NULL)) " +
         creditosEntidade},
        {"anexo X - remanejamento",
         creditosAdicionais + "REMANEJAMENTO" + creditosPeriodo + " AND desald.ie >5 AND DESALD.VALOR>0 " +
         creditosEntidade},
        {"anexo X - decretos",
         " SELECT CADDECRETO.LEI, CADDECRETO.DTLEI, CADDECRETO.DECRETO,CADDECRETO.DTLAN FROM CADDECRETO WHERE  "
         "CADDECRETO.DTLAN>='01.03.2012' AND CADDECRETO.DTLAN<='31.03.2012' ORDER BY CADDECRETO.DTLAN, "
         "CADDECRETO.DECRETO "},
        {"anexo X - logotipo", "select * from logo"},
        {"anexo XII - restos a pagar de todos os exercícios",
         restosAPagar + " ((F.EXTRA = 'N') OR (F.EXTRA = 'S' AND F.BALCO LIKE '3211%'))" + restosCondicoes},
        {"anexo XII - restos a pagar do exercício", restosAPagar + " (F.EXTRA = 'N')" + restosCondicoes},
    };
    // Returns a reference to the static, which lives until the program ends, so callers may keep
    // the reference and iterate it without copying. The vector is const, so no caller can add,
    // remove or edit an entry through it. Its order is the initializer's, from start-up through
    // the annexes.
    return statements;
}

} // namespace kvbzu::test
