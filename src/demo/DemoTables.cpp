/*
 * Creates one DemoTableWriter per table, each bound to the same database connection and given its
 * column names, and exposes them as reference members. The writers live in a deque filled in the
 * order the members are initialised, so flushAll writes the tables and rowCounts reports them in
 * that order. Because emplace_back on a deque leaves earlier elements where they are, each
 * reference taken from make stays valid while later writers are added.
 */
#include "demo/DemoTables.h"

namespace kvbzu {

namespace {

// Each column list is one comma-separated literal; empty pieces are dropped, so a trailing comma
// does no harm, but spaces would stay in the names, so the lists carry none.
QStringList columns(const char* list)
{
    return QString::fromLatin1(list).split(u',', Qt::SkipEmptyParts);
}

// REFERENCIA plus 21 fields numbered with two digits, CAMPO_01 through CAMPO_21: 22 columns in
// all.
QStringList statisticsColumns()
{
    QStringList list{QStringLiteral("REFERENCIA")};
    for (int i = 1; i <= 21; ++i)
        list.append(QStringLiteral("CAMPO_%1").arg(i, 2, 10, QChar(u'0')));
    return list;
}

} // namespace

// db_ and writers_ are declared before the references, so both exist when make runs for the first
// one; the references are initialised in their declaration order, which this list follows, and
// that fixes the order of writers_.
DemoTables::DemoTables(const QSqlDatabase& db)
    : db_(db),
      tabempresa(make(QStringLiteral("TABEMPRESA"), columns("EMPRESA,NOME,CODAUDESP"))),
      tabpoder(make(QStringLiteral("TABPODER"), columns("PODER,NOME"))),
      taborgao(make(QStringLiteral("TABORGAO"), columns("PODER,ORGAO,NOME"))),
      tabunidade(make(QStringLiteral("TABUNIDADE"), columns("CODLO,NOME,PODER,DT_INSERIR"))),
      ppaCadastro(make(QStringLiteral("PPA_CADASTRO"), columns("MODULO,TIPO_LANC,LEI,DTAPROV"))),
      tabprograma(make(QStringLiteral("TABPROGRAMA"), columns("PROGRAMA,NOME,DT_INSERIR"))),
      ppatabprogramas(make(QStringLiteral("PPATABPROGRAMAS"), columns("PROGRAMA,OBJETIVOS"))),
      tabprojativ(make(QStringLiteral("TABPROJATIV"), columns("PROJATIV,NOME,DT_INSERIR"))),
      paramorc(make(QStringLiteral("PARAMORC"), columns("LEI,DTLEI,PERCE"))),
      caddecreto(make(QStringLiteral("CADDECRETO"), columns("DECRETO,DTLAN,LEI,DTLEI"))),
      cadobra(make(QStringLiteral("CADOBRA"), columns("SEQUENCIAL,NUMERO,ANO"))),
      vingrupo(make(QStringLiteral("VINGRUPO"), columns("VINGRUPO,VINGRUPONOME"))),
      vincodigo(make(QStringLiteral("VINCODIGO"), columns("VINGRUPO,VINCODIGO,VINCODIGONOME,VINCODIGO_KVB"))),
      cadcli(make(QStringLiteral("CADCLI"),
                  columns("MEXER,CLNT1,ENDERE,CID,EST,CGC,PRE,PREN,CON,CONN,TES,TESN,AUTORIZC,AUTORIZN,BLOQBANCO"))),
      logo(make(QStringLiteral("LOGO"), columns("LOGO,MOSTRA"))),
      desdis(make(QStringLiteral("DESDIS"),
                  columns("FICHA,EMPRESA,EXTRA,CODLO,PODER,ORGAO,UNIDADE,FUNCAO,SUBFUNCAO,PROGRAMA,PROJATIV,CFPRO,"
                          "CATEGORIA,GRUPO,MODALIDADE,ELEMENTO,CATEC,DOTAC,CREDITO,ESPECIAL,BALCO,VINGRUPO,VINCODIGO,"
                          "BALCO_KVB,EXP_KVB,DT_INSERIR"))),
      desorc(make(QStringLiteral("DESORC"), columns("EMPRESA,CODLO,PROJATIV"))),
      desald(make(QStringLiteral("DESALD"), columns("FICHA,DECRETO,IE,VALOR,DTLAN"))),
      desfor(make(QStringLiteral("DESFOR"), columns("CODIF,NOME,INSMF,CEPCI,UF"))),
      despes(make(QStringLiteral("DESPES"),
                  columns("PKEMP,PKEMPA,NEMPG,FICHA,CODIF,VINGRUPO,VINCODIGO,CATEGORIA,GRUPO,MODALIDADE,ELEMENTO,"
                          "DESDOBRO,TPEM,LICIT,NUMLIC,PROC,DOCUM,CODOBRA,DATAE,VADEM,SUBEM,DTLIQ,DTPAG,VAPAG,PRODU,"
                          "CODLO_ANT,CFPRO_ANT,CATEC_ANT"))),
      dessub(make(QStringLiteral("DESSUB"), columns("PKEMP,NUMSUB,NUMSUBA,DOC,DATAE,VADEM,DTPAG,VAPAG"))),
      nota(make(QStringLiteral("NOTA"), columns("PKEMP,NOTA,SERIE"))),
      ordpag(make(QStringLiteral("ORDPAG"), columns("ORDPG,COMP,DTPAG"))),
      rateioPagamento(make(QStringLiteral("RATEIO_PAGAMENTO"),
                           columns("ID,ORDPG,ITEM,PKEMP,NEMPG,NUMSUB,EMPRESA,CONTA,CHEQN,DTLAN,VALOR,DESCO,ANULA"))),
      bancos(make(QStringLiteral("BANCOS"), columns("BANCO,NOME"))),
      descon(make(QStringLiteral("DESCON"),
                  columns("CONTA,EMPRESA,BANCO,AGENCIA,CONTAC,RECUR,BALCO,CLASSZU,TIPO,VINGRUPO,VINCODIGO,DTLAN,"
                          "SALDOINICIAL,CREDI,DEBIT,SALDO,DT_INSERIR"))),
      ordcai(make(QStringLiteral("ORDCAI"),
                  columns("CONTA,DTLAN,ORDCRE,ORDPG,NTRANSF,CHEQORD,CHEQN,NOME,CREDI,DEBIT,DTCONCILIA"))),
      cheqord(make(QStringLiteral("CHEQORD"), columns("CHEQORD,ORDPG,CONTA,CHEQN,VALOR"))),
      rectab(make(QStringLiteral("RECTAB"), columns("CODRE,NOMRE"))),
      recdis(make(QStringLiteral("RECDIS"),
                  columns("FICHA,EMPRESA,EXTRA,CODRE,BALCO,VINGRUPO,VINCODIGO,TOTOR,BALCO_KVB,EXP_KVB"))),
      receit(make(QStringLiteral("RECEIT"), columns("FICHA,DTLAN,VAREC,PKEMP,NUMSUB"))),
      conpla(make(QStringLiteral("CONPLA"), columns("BALCO,TITCO,D_C"))),
      conplaVora(make(QStringLiteral("CONPLA_VORA"), columns("EMPRESA,BALCO,TITCO,D_C,DT_INSERIR"))),
      conplaFuncao(make(QStringLiteral("CONPLA_FUNCAO"), columns("BALCO,FUNCAO,FUNCIONAMENTO"))),
      condia(make(QStringLiteral("CONDIA"),
                  columns("SEQUENCIA,EMPRESA,DATAE,IE,IMP,SEQ,BALCO,TITCO,HISTO,DISCRI,DEBIT,CREDI,TIPO,TIPO_FINAL,"
                          "AUTOMA,VINGRUPO,VINCODIGO"))),
      cadest(make(QStringLiteral("CADEST"), columns("CADPRO,DISC1,UNID1"))),
      destino(make(QStringLiteral("DESTINO"), columns("COD,DESTI,RESP,EMPRESA"))),
      centrocusto(make(QStringLiteral("CENTROCUSTO"), columns("CODCCUSTO,DESCR,DESTINO"))),
      requi(make(QStringLiteral("REQUI"), columns("REQUI,DATAE,DTPAG,ENTR,SAID"))),
      icadreq(make(QStringLiteral("ICADREQ"), columns("REQUI,CADPRO,CODCCUSTO,QUAN1,QUAN2,VATO1"))),
      agentes(make(QStringLiteral("KVBZU_AGENTEPOLITICO"),
                   columns("CODIGO,CPF,RG,ORGAO,NOME,MUNICIPIO,UF,EMAIL,TIPO,DATA"))),
      ordenadores(make(QStringLiteral("KVBZU_ORDENADOR"), columns("CODIGO,CODIGO_AG,UNIDADE,DTINI,DTFIM"))),
      gestores(make(QStringLiteral("KVBZU_GESTOR"), columns("CODIGO,CODIGO_AG,UNIDADE,DTINI,DTFIM"))),
      estatisticas(make(QStringLiteral("KVBZU_ESTATISTICA"), statisticsColumns()))
{
}

// Returns the writer just placed at the back of the deque; the caller binds a reference to it,
// which later insertions at the back do not invalidate.
DemoTableWriter& DemoTables::make(const QString& table, const QStringList& columnList)
{
    writers_.emplace_back(db_, table, columnList);
    return writers_.back();
}

// Flushes each writer in turn; if one throws, the writers after it keep their rows unwritten.
void DemoTables::flushAll()
{
    for (DemoTableWriter& writer : writers_)
        writer.flush();
}

// rowCount includes rows still held, so calling this before flushAll also counts rows not yet in
// the database.
QList<QPair<QString, qint64>> DemoTables::rowCounts() const
{
    QList<QPair<QString, qint64>> counts;
    for (const DemoTableWriter& writer : writers_)
        counts.append({writer.table(), writer.rowCount()});
    return counts;
}

} // namespace kvbzu
