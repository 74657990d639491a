#include "accounting/vouchercommon/HeaderEditorSteps.h"

#include "platform/widgets/Editors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextCursor>
#include <QVBoxLayout>

namespace HeaderEditorSteps {

QWidget* addVoidPanel(QWidget* AForm, QVBoxLayout* ALayout, const QString& AName, Memo*& ACause)
{
    auto* panel = new QWidget(AForm);
    panel->setObjectName(AName);
    auto* anular = new QHBoxLayout(panel);
    ACause = new Memo(panel, QStringLiteral("dbCausaAnul"));
    // The cause is kept in 250 characters: what is typed or pasted past them is dropped
    // where it went in, so the text the user sees is the one the server stores.
    QObject::connect(ACause, &QPlainTextEdit::textChanged, ACause, [memo = ACause] {
        constexpr int kMaxCausa = 250;
        const int excess = int(memo->toPlainText().size()) - kMaxCausa;
        if (excess <= 0)
            return;
        QTextCursor cursor = memo->textCursor();
        const int end = cursor.position();
        if (end >= excess) {
            cursor.setPosition(end - excess);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
        } else {
            cursor.setPosition(kMaxCausa);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        }
        cursor.removeSelectedText();
        memo->setTextCursor(cursor);
    });
    auto* causa = new QLabel(QStringLiteral("Causa :"), panel);
    causa->setBuddy(ACause);
    anular->addWidget(causa);
    anular->addWidget(ACause, 1);
    ALayout->addWidget(panel);
    return panel;
}

void openInMode(TRecOperation AOperacion, const std::function<void()>& ACreate, const std::function<void()>& AModify,
                const std::function<void()>& AVoid, const std::function<void()>& AShow)
{
    switch (AOperacion) {
    case rcAdd:
        ACreate();
        break;
    case rcMod:
        AModify();
        break;
    case rcAnl:
        AVoid();
        break;
    default:
        AShow();
        break;
    }
}

void acceptInMode(TRecOperation AOperacion, const std::function<void()>& ASave, const std::function<void()>& AVoid)
{
    if (AOperacion == rcAnl)
        AVoid();
    else
        ASave();
}

} // namespace HeaderEditorSteps
