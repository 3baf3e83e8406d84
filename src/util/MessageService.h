#pragma once

#include <QString>

namespace kvbzu {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo, OkCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// One message box or question as the user is to see it.
struct UserMessage {
    QString caption;
    MessageIcon icon = MessageIcon::None;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;

    bool operator==(const UserMessage&) const = default;
};

// Every message box and yes/no question of the program goes through one
// service: the windows show real boxes, the command line prints, and tests
// record what would be shown and answer as told.
class MessageService {
public:
    virtual ~MessageService() = default;

    virtual MessageAnswer show(const UserMessage& message) = 0;

    // Caption "Erro", error icon.
    void error(const QString& text);
    void warning(const QString& caption, const QString& text);
    void information(const QString& caption, const QString& text);
    // The application's plain message window: caption "KVB-ZU", no icon.
    void plain(const QString& text);
    // Caption "KVB-ZU", question icon; true for "Yes".
    bool question(const QString& text);
};

// The application title, caption of plain messages and questions.
inline const QString kApplicationTitle = QStringLiteral("KVB-ZU");

} // namespace kvbzu
