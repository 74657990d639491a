// "Cuota Moderadora": the moderating fee of a health invoice, as an amount or as a
// percentage, never both: the editor of one is open only while the other is 0. The
// whole header goes to the server and comes back as "Factura".
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/widgets/Editors.h"

#include <QPushButton>

namespace {

const QString kPorcentajeInvalido = QStringLiteral("El valor especificado no es un valor válido para el Porcentaje");

const CatalogEditorSpec kCMod{
    .formClass = "TfrmHealthInvoicesCMod",
    .caption = "Cuota Moderadora",
    .page = " Cuota Moderadora ",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmHealthInvoices(o); },
    .keys = {{"TipoDocId", EditorKey::Str}, {"Documento", EditorKey::Str}},
    .load = {.method = "GetFacturaVentaHspAut", .params = {ctx("TipoDocId"), ctx("Documento")}, .target = "tbFactura",
             .cls = "THospital"},
    .fields = {{.field = "CuotaMod", .label = "Valor :", .kind = EditorKind::Calc, .format = "#,##0.00"},
               {.field = "PorcenMod", .label = "Porcentaje  :", .kind = EditorKind::Calc, .format = "#,##0.00 %"},
               {.field = "IndCuotaMod", .label = "Liquidación Automática", .kind = EditorKind::Check}},
    .saveMethod = "setCuotaModeradora",
    .saveParams = {{.src = SaveParam::Registro}},
    .saveClass = "THospital",
    .resultName = "Factura",
};

class TfrmHealthInvoicesCMod : public CatalogEditorForm {
public:
    explicit TfrmHealthInvoicesCMod(QObject* AOwner = nullptr) : CatalogEditorForm(kCMod, AOwner) {}

protected:
    void afterBuild() override
    {
        dbCuotaMod = dynamic_cast<CalcEdit*>(control(QStringLiteral("dbCuotaMod")));
        dbPorcenMod = dynamic_cast<CalcEdit*>(control(QStringLiteral("dbPorcenMod")));
        // Automatic liquidation is kept in the row, not offered.
        setFieldShown(QStringLiteral("IndCuotaMod"), false);
        dbCuotaMod->OnExit = [this] {
            if (dbCuotaMod->modifiedSinceEnter())
                dbCuotaModExit();
        };
        dbPorcenMod->OnExit = [this] {
            if (dbPorcenMod->modifiedSinceEnter())
                dbPorcenModExit();
        };
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        TClientDataSet* rec = tbRegistro();
        if (TField* ind = rec->FindField(QStringLiteral("IndCuotaMod")); ind && ind->AsString() != QLatin1String("S")) {
            rec->Edit();
            ind->SetAsString(QStringLiteral("N"));
            rec->Post();
        }
    }

public:
    // Once the editors are bound to the header (binding sets their state).
    // The fee is only ever changed: the list gives no operation.
    void doCreateForm(StringList& AParams) override
    {
        AParams.setValue(QStringLiteral("Operacion"), QStringLiteral("1"));
        CatalogEditorForm::doCreateForm(AParams);
        dbCuotaMod->setEnabled(money("PorcenMod") == Currency());
        dbPorcenMod->setEnabled(money("CuotaMod") == Currency());
    }

protected:

    // A negative percentage never reaches the server, however the editor was left.
    void extraChecks() override
    {
        if (money("PorcenMod") < Currency())
            RaiseException(dbPorcenMod, kPorcentajeInvalido);
    }

private:
    Currency money(const char* AField)
    {
        const TField* f = tbRegistro()->FindField(QLatin1String(AField));
        return f && !f->IsNull() ? f->AsCurrency() : Currency();
    }

    QWidget* aceptar() { return findChild<QPushButton*>(QStringLiteral("btAceptar")); }

    void dbCuotaModExit()
    {
        try {
            dbPorcenMod->setEnabled(money("CuotaMod") == Currency());
            SetFocusControl(dbPorcenMod->isEnabled() ? static_cast<QWidget*>(dbPorcenMod) : aceptar());
        } catch (...) {
            SetFocusControl(dbCuotaMod);
            throw;
        }
    }

    void dbPorcenModExit()
    {
        try {
            if (money("PorcenMod") < Currency())
                throw AppError(kPorcentajeInvalido);
            dbCuotaMod->setEnabled(money("PorcenMod") == Currency());
            SetFocusControl(dbCuotaMod->isEnabled() ? static_cast<QWidget*>(dbCuotaMod) : aceptar());
        } catch (...) {
            SetFocusControl(dbPorcenMod);
            throw;
        }
    }

    CalcEdit* dbCuotaMod = nullptr;
    CalcEdit* dbPorcenMod = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmHealthInvoicesCMod);
