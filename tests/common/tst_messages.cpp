// SPDX-License-Identifier: Apache-2.0
#include "common/Localized.h"
#include "common/Messages.h"

#include <QTest>

class tst_Messages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // SetHandler returns the handler it replaces. The test installs a collector, sends two boxes
    // and puts the previous handler back. It then checks that a box sent after restoring never
    // reached the list.
    void handlerSeesEveryBoxAndCanBeRestored()
    {
        QList<Messages::Box> seen;
        // The lambda captures seen by reference, so it must be replaced before this function
        // returns, as the restore below does.
        const auto previous = Messages::SetHandler([&](const Messages::Box &b) { seen.append(b); });
        // MessageBox with only a message expects Icon::Note. In Show's braces the fourth string is
        // read back as button.
        Messages::MessageBox(QStringLiteral("Error 1"));
        Messages::Show({Messages::Icon::Caution, QStringLiteral("m"), QStringLiteral("e"), QStringLiteral("b")});
        Messages::SetHandler(previous);
        Messages::MessageBox(QStringLiteral("to standard error, not to the list"));

        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].message, QStringLiteral("Error 1"));
        QCOMPARE(seen[0].icon, Messages::Icon::Note);
        QCOMPARE(seen[1].icon, Messages::Icon::Caution);
        QCOMPARE(seen[1].button, QStringLiteral("b"));
    }

    void unknownKeyAnswersTheEnglishDefault()
    {
        // When the key is unknown, the English text passed as the second argument comes back
        // unchanged.
        QCOMPARE(Localized::GetLocalizedString("Nobody.kKnowsThis", QStringLiteral("Quit")),
                 QStringLiteral("Quit"));
    }
};

QTEST_GUILESS_MAIN(tst_Messages)
#include "tst_messages.moc"
