#pragma once
// What the form tests of the two budget modification modules start from: the module
// fixture over the side's library, a session on the budget year 2024 and branch "001",
// the clock on 15/03/2024, every right of the module, a recording desktop, and the
// document and line rows the server sends. `m(...)` names a document method of the side
// ("AsentarDocumento" / "AsentarDocumentoIng").
#include "budget/common/tests/BudgetSession.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QApplication>
#include <QLineEdit>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace initialbudgettest {

namespace fd = formdriver;
using formdriver::Reply;

inline const QStringList kDocCols{"Vigencia:I", "Documento:I", "FechaDoc:D", "TipoDocId:S2", "Resolucion:S30",
                                  "Descripcion", "Estado:S2",  "CausaAnul",  "Debitos:C",    "Creditos:C",
                                  "ValorPAC:C", "AnexosId:I",  "NroAnexos:I"};
// Document `id` of 2024, dated `mes`/`dia`.
inline QVariantList doc(int id, const char* tipo, const char* estado, int mes = 1, int dia = 2, int anexo = 0,
                        double debitos = 1000000, double creditos = 0)
{
    return {2024, id, naive::dateTime(QDate(2024, mes, dia)), tipo, "ACU-12", "PRESUPUESTO 2024", estado, "",
            debitos, creditos, debitos - creditos, anexo, anexo > 0 ? 1 : 0};
}

inline QStringList lineCols()
{
    QStringList c{"Vigencia:I", "Documento:I", "RegistroId:I", "SucursalId:I", "CodigoSuc:S10", "NombreSuc",
                  "RubroId:S30", "NombreRubro", "Debito:C", "Credito:C", "ValorPAC:C"};
    for (int m = 1; m <= 12; ++m)
        c << QStringLiteral("ValorPAC%1:C").arg(m);
    return c;
}
// A line of document 5: item `rubro`, its amounts and a plan of `total` / 12 (the rest in December).
inline QVariantList line(int registro, const char* rubro, double debito, double credito = 0)
{
    const double total = debito - credito;
    QVariantList r{2024, 5, registro, 1, "001", "PRINCIPAL", rubro, "SUELDOS", debito, credito, total};
    const qint64 share = qint64(total / 12);
    for (int m = 1; m <= 11; ++m)
        r << double(share);
    r << total - 11.0 * double(share);
    return r;
}
inline const QStringList kRubroCols{"RubroId:S30", "NombreRubro", "NivelRubro:S1"};
inline const QStringList kErrCols{"RubroId:S30", "msgError"};

class InitialBudgetFixture : public moduletest::ModuleFixture {
protected:
    // The side's library, "" or "Ing", and its form prefix ("TfrmInitialExpenseBudget").
    InitialBudgetFixture(const char* ALibrary, const char* AIng, const char* APrefix)
        : ModuleFixture(QLatin1String(ALibrary)), ing(QLatin1String(AIng)), prefix(QLatin1String(APrefix))
    {
    }

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        budgettest::budgetSession(*dm, "S");
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,CON=S,DES=S,DSG=S,CRG=S"));
    }

    // "TPresupto.<base><Ing>".
    QString m(const char* ABase) const { return QStringLiteral("TPresupto.") + QLatin1String(ABase) + ing; }
    // The document form's reply: the lines and the header.
    void detail(const QVariantList& header, const QList<QVariantList>& lines)
    {
        reply(m("getDetalleDocm"), Reply().table("result", lineCols(), lines).table("Documento", kDocCols, {header}));
    }

    // The line editor of a new line (or of line 1 for Operacion 1/2) of document 5, shown,
    // with the header and the current line the server sends.
    TfrmBase* openLineEditor(const QVariantList& header, int operacion = 0, const QVariantList& current = {})
    {
        reply(m("getRegistroDocm"), Reply()
                                        .table("result", lineCols(), {current.isEmpty() ? line(1, "2101", 0) : current})
                                        .table("Documento", kDocCols, {header}));
        TfrmBase* e = open(prefix + QStringLiteral("Movt"), {QStringLiteral("Operacion=%1").arg(operacion), "Vigencia=2024",
                                                             "Documento=5", operacion == 0 ? "RegistroId=0" : "RegistroId=1"});
        if (e)
            fd::show(e);
        return e;
    }
    // Types the amount into the editor and leaves it for the next control, as the user does.
    static void typeAndExit(QWidget* form, const QString& control, const QString& text, const char* next = "dbRubroId")
    {
        auto* box = fd::find<QLineEdit>(form, control);
        fd::focus(box);
        box->clear();
        fd::typeText(box, text);
        if (QApplication::focusWidget() == box)
            fd::focus(fd::find<QWidget>(form, QLatin1String(next)));
    }
    static TClientDataSet* linea(QWidget* f) { return fd::find<TClientDataSet>(f, QStringLiteral("tbRegistro")); }
    static Currency month(QWidget* f, int m)
    {
        return linea(f)->FieldByName(QStringLiteral("ValorPAC%1").arg(m))->AsCurrency();
    }

    const QString ing;
    const QString prefix;
    ManualClock clock{naive::dateTime(QDate(2024, 3, 15), QTime(10, 30))};
    ScopedClock scopedClock{clock};
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

} // namespace initialbudgettest
