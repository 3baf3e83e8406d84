#pragma once

#include "app/ModalDriver.h"
#include "db/Tdm.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace kvbzu::test {

// A fresh database of fiscal year 2012 with the data module over it, the
// recorded messages, and a watchdog so that no modal window can hang a test.
class RegisterFixture : public ::testing::Test {
protected:
    ModalWatchdog watchdog;
    TestDatabase db;
    RecordingMessageService messages;
    Tdm dm{db.installation(), messages, [] {}};

    // The first column of the statement's rows, joined by ",".
    QString rows(const QString& sql)
    {
        QSqlQuery q = db.sql(sql);
        QStringList values;
        while (q.next())
            values << q.value(0).toString();
        return values.join(u',');
    }

    void insertAgent(int codigo, const QString& nome, const QString& tipo = QStringLiteral("3"),
                     const QString& cpf = QString())
    {
        QSqlQuery q(db.connection());
        q.prepare(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, NOME, TIPO, CPF) VALUES (?, ?, ?, ?)"));
        q.addBindValue(codigo);
        q.addBindValue(nome);
        q.addBindValue(tipo);
        q.addBindValue(cpf.isEmpty() ? QVariant() : QVariant(cpf));
        ASSERT_TRUE(q.exec());
    }

    void insertUnit(const QString& codlo, const QString& nome, int poder = 2)
    {
        db.sql(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, PODER) VALUES ('%1', '%2', '%3')")
                   .arg(codlo, nome)
                   .arg(poder));
    }

    // The texts of the messages shown so far.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const UserMessage& message : messages.shown())
            texts << message.text;
        return texts;
    }

    // Shows a window as the active one, so that the keys move its focus.
    static void showActive(QWidget& window)
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Presses a key in the control that has the focus.
    static void press(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key);
    }

    // Types into the control that has the focus.
    static void type(const QString& text)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClicks(focused, text);
    }

    template <class T> static T* child(const QWidget& window, const char* name)
    {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

} // namespace kvbzu::test
