#pragma once

#include <QList>
#include <QString>

namespace kvbzu {

class Installation;

// One finding about the accounting data, raised while a file was built.
struct Finding {
    int seq = 0;                          // SEQ: number of the export file
    QString status = QStringLiteral("E"); // STATUS
    QString tipo;                         // TIPO: the file or register concerned
    QString id;                           // ID: key of the offending record
    QString erro;                         // ERRO: what is wrong
    QString solucao;                      // SOLUCAO: where to correct it

    // CORRIGIR: the first 250 characters of the solution, for the grid.
    QString corrigir() const { return solucao.left(250); }
};

// The validation log of an export run: at most one finding per (TIPO, ID),
// compared without regard to letter case; the first finding for a key wins.
class ValidationLog {
public:
    static inline const QString kFileName = QStringLiteral("LOG_ERROS.XML");

    // ESCREVE_ERRO: records the finding unless its key is already in the log.
    // True when it was added.
    bool ESCREVE_ERRO(int seq, const QString& tipo, const QString& id, const QString& erro, const QString& solucao);

    const QList<Finding>& findings() const { return findings_; }
    bool isEmpty() const { return findings_.isEmpty(); }
    void clear() { findings_.clear(); }

    // Saves the log in the data-packet format (fields SEQ, STATUS, TIPO, ID,
    // ERRO, SOLUCAO). Raises kvbzu::Error when the file cannot be written.
    void save(const QString& path) const;
    static ValidationLog load(const QString& path);
    // The log's file in the program's folder of `installation`.
    static QString pathIn(const Installation& installation);

private:
    QList<Finding> findings_;
};

} // namespace kvbzu
