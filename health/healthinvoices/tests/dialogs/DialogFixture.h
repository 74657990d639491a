#pragma once
// The module's own dialogs driven as the invoice list and window open them: modal, with
// their parameter lines, the results handed back line by line. Other modules' dialogs
// (receipts, the CUFE, the patient editor) are doubles.
#include "health/healthinvoices/tests/HealthFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace healthinv {

inline const QStringList kDialogDoubles{"TfrmTreasuryDocumentsSdCa", "TfrmSalesInvoicesCufe", "TfrmBeneficiariesEdit"};

inline const QStringList kCaptCols{"TipoDocId:S4", "NombreTDoc", "Documento:L", "FechaDoc:D", "Estado:S2", "TipoFactura:S1",
                            "TipoAtenId:S1", "SedeId:I", "CodigoSede:S20", "NombreSede", "SucursalId:I", "TipoSerId:S1",
                            "PuestoPC:S60", "EntidadId:I", "CodigoFdo:S20", "NombreFdo", "TerceroId:I", "ContratoId:I",
                            "ContratoNro:S20", "FechaIni:D", "FechaFin:D", "Descripcion", "BodegaId:I", "CodigoBod:S20",
                            "NombreBod"};
inline const QStringList kTipoCols{"TipoDocId:S4", "NombreTDoc", "Alcance:S2", "TipoFactId:I", "Numeracion:S1", "BodegaId:I",
                            "CodigoBod:S20", "NombreBod"};

inline QVariantList captRow(const char* estado = "AC", const char* tipo = "C")
{
    return {"FC", "FACTURA CAPITA", 300, naive::dateTime(2024, 3, 1), estado, tipo, "C", 2, "S02", "SEDE NORTE", 1, "A",
            "PC1", 8, "EPS01", "SALUD TOTAL", 77, 5, "C-2024-01", naive::dateTime(2024, 2, 1), naive::dateTime(2024, 2, 29),
            "", 3, "B01", "FARMACIA"};
}

// The stand-in replies a header dialog of an insurer needs: its load, an open cash box,
// the document types, the site, insurer, contract and warehouse.
inline void insurerHeaderReplies(StandInServer& server, const char* loadMethod, const QList<QVariantList>& rows)
{
    server.on(QString::fromLatin1(loadMethod),
              Reply().table(QStringLiteral("result"), kCaptCols, rows).json());
    server.on(QStringLiteral("TContable.getMiCajaActiva"),
              Reply().table(QStringLiteral("result"), {"CajaId:I"}, {{4}}).table(QStringLiteral("Usuario"), {"UsuarioId:I"}, {{1}}).json());
    server.on(QStringLiteral("TContable.getTipoDocumento"),
              Reply().table(QStringLiteral("result"), kTipoCols, {{"FC", "FACTURA CAPITA", "FV", 1, "A", 3, "B01", "FARMACIA"}}).json());
    server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("FM")}},
              Reply().table(QStringLiteral("result"), kTipoCols, {{"FM", "MANUAL", "FV", 1, "M", 0, "", ""}}).json());
    server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("NC")}},
              Reply().table(QStringLiteral("result"), kTipoCols, {{"NC", "NOTA CREDITO", "DV", 1, "A", 0, "", ""}}).json());
    server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("FX")}},
              Reply().table(QStringLiteral("result"), kTipoCols, {{"FX", "EXPORTACION", "FV", 2, "A", 0, "", ""}}).json());
    server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("ZZ")}},
              Reply().table(QStringLiteral("result"), kTipoCols, {}).json());
    server.on(QStringLiteral("THospital.getSedeXCodigo"),
              Reply().table(QStringLiteral("result"), {"SedeId:I", "CodigoSede:S20", "NombreSede"}, {{2, "S02", "SEDE NORTE"}}).json());
    server.on(QStringLiteral("THospital.getEntidadXCodigo"),
              Reply().table(QStringLiteral("result"), {"FondoId:I", "CodigoFdo:S20", "NombreFdo", "Estado:S2", "TerceroId:I"},
                            {{8, "EPS01", "SALUD TOTAL", "AC", 77}}).json());
    server.on(QStringLiteral("THospital.getContratoXNumero"),
              Reply().table(QStringLiteral("result"), {"ContratoId:I", "ContratoNro:S20", "EntidadId:I", "CodigoFdo:S20", "NombreFdo", "TerceroId:I"},
                            {{5, "C-2024-01", 8, "EPS01", "SALUD TOTAL", 77}}).json());
    server.on(QStringLiteral("TInventar.getBodegaXCod"),
              Reply().table(QStringLiteral("result"), {"BodegaId:I", "CodigoBod:S20", "NombreBod"}, {{3, "B01", "FARMACIA"}}).json());
}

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
    // Where a control stands on the dialog, and the height of its middle.
    static QPoint at(TfrmBase& f, const char* name) { return w(f, name)->mapTo(&f, QPoint(0, 0)); }
    static int middle(TfrmBase& f, const char* name) { return at(f, name).y() + w(f, name)->height() / 2; }
    // The header's number reads on its type's row, between the type and the type's name.
    static void expectNumberBesideType(TfrmBase& f)
    {
        fd::processEvents();
        EXPECT_NEAR(middle(f, "dbDocumento"), middle(f, "dbTipoDocId"), 4);
        EXPECT_LT(at(f, "dbTipoDocId").x(), at(f, "dbDocumento").x());
        EXPECT_LT(at(f, "dbDocumento").x(), at(f, "dbNombreTDoc").x());
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("lbDocumento")), nullptr) << "the number has no caption of its own";
    }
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
