#pragma once

#include "util/MessageService.h"
#include "config/Installation.h"

#include <QString>

#include <functional>

namespace kvbzu {

// The installation's help file, next to the program.
inline const QString kHelpFileName = QStringLiteral("VORA9.chm");

// Opens `helpFile` at `topic` ("::/IDH_Topic2190.htm") with a help viewer
// found on the machine, or the desktop's opener for the file.
using HelpViewer = std::function<void(const QString& helpFile, const QString& topic)>;
void openHelpTopic(const QString& helpFile, const QString& topic);

// Opens the help file at a window's topic; when the file is missing, tells
// the user to update the help file item of the installation.
void AbreAjuda(const QString& topic, const Installation& installation, MessageService& messages,
               const HelpViewer& viewer = openHelpTopic);

} // namespace kvbzu
