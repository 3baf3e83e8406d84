#pragma once

#include "util/MessageService.h"
#include "config/Installation.h"

#include <functional>

namespace kvbzu {

// The separate tool that merges duplicated supplier registrations, kept next
// to the program.
inline const QString kDuplicateSupplierToolFile = QStringLiteral("RurUdeduzevad.exe");
inline const QString kDuplicateSupplierToolAddress = QStringLiteral("https://suporte.vora.example/RurUdeduzevad.exe");

using ProgramStarter = std::function<bool(const QString& commandLine)>;

// "Acerta Cadastros Duplicador  (Fornecedores)": starts the tool when it is in
// the program's folder, without waiting for it; otherwise tells the user where
// to download it and where to save it.
void AcertaCadastrosDuplicados(const Installation& installation, MessageService& messages,
                               const ProgramStarter& start);

} // namespace kvbzu
