/*
 * Opens the installed help file at a topic. It tries help viewers found on the PATH in a fixed
 * order and falls back to the desktop's handler, which opens the file without the topic. AbreAjuda
 * checks that the file exists before passing it to the viewer function, which callers can replace,
 * and warns the user when it is missing.
 */
#include "shell/AbreAjuda.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace kvbzu {

namespace {

// "::/IDH_Topic2190.htm" -> "/IDH_Topic2190.htm": the page inside the file.
QString pageOf(const QString& topic)
{
    // A topic without the leading "::" passes unchanged.
    return topic.startsWith(QStringLiteral("::")) ? topic.mid(2) : topic;
}

} // namespace

void openHelpTopic(const QString& helpFile, const QString& topic)
{
    // The system's HTML help viewer takes "file::/page" as one argument.
    if (const QString hh = QStandardPaths::findExecutable(QStringLiteral("hh")); !hh.isEmpty()) {
        // hh takes the file and topic joined, e.g. "a.chm::/IDH_Topic2190.htm".
        QProcess::startDetached(hh, {helpFile + topic});
        return;
    }
    if (const QString kchm = QStandardPaths::findExecutable(QStringLiteral("kchmviewer")); !kchm.isEmpty()) {
        // kchmviewer takes the page without "::" as an option placed before the file.
        QProcess::startDetached(kchm, {QStringLiteral("-showPage"), pageOf(topic), helpFile});
        return;
    }
    if (const QString xchm = QStandardPaths::findExecutable(QStringLiteral("xchm")); !xchm.isEmpty()) {
        // xchm takes one URL, e.g. "file:/x/a.chm#xchm:/IDH_Topic2190.htm".
        QProcess::startDetached(xchm, {QStringLiteral("file:") + helpFile + QStringLiteral("#xchm:") + pageOf(topic)});
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile));
}

void AbreAjuda(const QString& topic, const Installation& installation, MessageService& messages,
               const HelpViewer& viewer)
{
    // The help file is looked for in the installation's folder.
    const QString helpFile = installation.fileInFolder(kHelpFileName);
    if (QFileInfo::exists(helpFile)) {
        viewer(helpFile, topic);
        return;
    }
    messages.warning(QStringLiteral("Arquivo de Ajuda"),
                     QStringLiteral("O Arquivo de Ajuda do VORA 8.0 (VORA9.chm), \r\nNão foi Encontrado, "
                                    "Faça uma Atualização do Item \"Arquivo de Ajuda do VORA 8.0\"."));
}

} // namespace kvbzu
