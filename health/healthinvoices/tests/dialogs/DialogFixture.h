#pragma once
// The module's own dialogs driven as the invoice list and window open them: modal, with
// their parameter lines, the results handed back line by line. Other modules' dialogs
// (receipts, the CUFE, the patient editor) are doubles.
#include "health/healthinvoices/tests/HealthFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QApplication>
#include <QPushButton>

namespace healthinv {

inline const QStringList kDialogDoubles{"TfrmHealthInvoicesRecc", "TfrmTreasuryDocumentsSdCa", "TfrmSalesInvoicesCufe",
                                        "TfrmBeneficiariesEdit", "TfrmHealthInvoicesDesp"};

class DialogFixture : public HealthFixture {
protected:
    DialogFixture() : HealthFixture(kDialogDoubles) {}

    // Opens the dialog modally; `script` runs once it is up. What it handed back.
    QStringList runModal(const QString& cls, const QStringList& lines, std::function<void(TfrmBase&)> script)
    {
        onModal(cls, std::move(script));
        StringList params(lines);
        QStringList got;
        TfrmBase* form = nullptr;
        try {
            form = shell->createForm(library, cls, &params,
                                     [&got](QObject*, StringList& r) {
                                         for (int i = 0; i < r.count(); ++i)
                                             got << r[i];
                                     },
                                     nullptr);
        } catch (const AppError& e) {
            // What the shell shows when a dialog refuses to open.
            createError = e.message();
        }
        if (form)
            form->showModal();
        fd::processEvents();
        return got;
    }

    QString createError;   // the refusal of the last dialog that did not open

    // Whether a form of that class is still alive anywhere.
    static bool anyAlive(const QString& cls)
    {
        for (QWidget* top : QApplication::allWidgets())
            if (auto* f = qobject_cast<TfrmBase*>(top); f && f->formClassName() == cls)
                return true;
        return false;
    }

    static QString value(TfrmBase& f, const char* field)
    {
        return table(&f, "tbFactura")->FieldByName(QLatin1String(field))->AsString();
    }
    static QWidget* w(TfrmBase& f, const char* name) { return fd::find<QWidget>(&f, QLatin1String(name)); }
    static void accept(TfrmBase& f) { fd::click(fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))); }
    // Clicks Aceptar and returns the message shown (the dialog's refusal).
    QString acceptRefused(TfrmBase& f)
    {
        const int before = messages.texts().size();
        accept(f);
        const QStringList t = messages.texts();
        return t.size() > before ? t.last() : QString();
    }
};

} // namespace healthinv
