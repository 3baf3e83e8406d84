/*
 * Reads the module's command-line parameters into a LaunchRequest and gives the text shown when
 * the launch token is missing.
 */
#include "app/LaunchGuard.h"

namespace kvbzu {

LaunchRequest LaunchRequest::fromArguments(const QStringList& arguments)
{
    LaunchRequest request;
    // An empty list is refused, and the token must match exactly, case included.
    request.accepted = !arguments.isEmpty() && arguments.at(0) == kLaunchToken;
    // value(1) gives an empty user when only the token was passed, so showsPackageInformation is
    // then false.
    request.user = arguments.value(1);
    request.showsPackageInformation = request.user == u"design";
    return request;
}

UserMessage launchRefusedMessage()
{
    return {QStringLiteral("Atenção"), MessageIcon::Warning,
            QStringLiteral("O módulo KVB-ZU não pode ser executado diretamente.\r\r"
                           "Abra-o pelo menu do VORA, que informa o usuário e a autorização de execução.")};
}

} // namespace kvbzu
