// The search dialog of the sales documents list ("Buscar Facturas", or the scope's
// documents): dates, type and number range, customer, seller, description, number of
// rows and state. The list keeps it, so the last criteria are there next time; on
// "Aceptar" the filled criteria become "NAME=value" lines, which the list loads into its
// filter row.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

// The dialog's words for a scope: its documents, and the states it offers.
struct FindWords {
    const char* scope;
    const char* caption;
    const char* todas;
    const char* abiertas;
    const char* cerradas;
    const char* cerradasValue;
    const char* anuladas;
};

const FindWords kFindWords[] = {
    {"FV", "Buscar Facturas", "Todas las Facturas", "Facturas Abiertas", "Facturas Cerradas", "CE", "Facturas Anuladas"},
    {"DV", "Buscar Devoluciones", "Todas las Devoluciones", "Devoluciones Abiertas", "Devoluciones Cerradas", "CE",
     "Devoluciones Anuladas"},
    {"PF", "Buscar Cotizaciones", "Todas las Cotizaciones", "Cotizaciones Abiertas", "Cotizaciones Cerradas", "CT",
     "Cotizaciones Anuladas"},
    {"ND", "Buscar Notas Débito", "Todas las Notas Débito", "Notas Débito Abiertas", "Notas Débito Cerradas", "CE",
     "Notas Débito Anuladas"},
};

const FindWords& wordsOf(const QString& AAlcance)
{
    for (const FindWords& w : kFindWords)
        if (AAlcance == QLatin1String(w.scope))
            return w;
    return kFindWords[0];
}

QString quoted(const QString& AAlcance)
{
    QString inner = AAlcance;
    return QLatin1Char('\'') + inner.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

class TfrmSalesInvoicesFind : public TfrmBase {
public:
    explicit TfrmSalesInvoicesFind(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesFind"));
        setCaption(QStringLiteral("Buscar Facturas"));
        auto* v = new QVBoxLayout(this);
        SearchRows rows = SearchRows::onPage(v, QStringLiteral(" Buscar Facturas "));
        tsBuscar = rows.page;
        const auto lookup = [this](const char* objectName) {
            auto* c = new LookupComboBox(tsBuscar, QLatin1String(objectName));
            c->Properties().CharCase = TEditCharCase::ecUpperCase;
            c->Properties().DropDownRows = 12;
            return c;
        };
        const auto number = [this](const char* objectName) {
            auto* e = new LargeIntSpinEdit(tsBuscar, QLatin1String(objectName));
            e->setRange(0, std::numeric_limits<qint64>::max());
            e->setValue(0);
            return e;
        };
        edFechaIni = new DateEdit(tsBuscar, QStringLiteral("edFechaIni"));
        rows.add("Fecha &Inicial :", edFechaIni);
        edFechaFin = new DateEdit(tsBuscar, QStringLiteral("edFechaFin"));
        rows.add("Fecha &Final :", edFechaFin);
        edTipoDocId = lookup("edTipoDocId");
        rows.add("Ti&po Documento :", edTipoDocId, rows.name("lbTipoDocId"));
        edDocumento = number("edDocumento");
        rows.add("&Documento :", edDocumento);
        edDocFinal = number("edDocFinal");
        rows.add("Hasta el :", edDocFinal);
        edTerceroId = lookup("edTerceroId");
        rows.add("&Tercero :", edTerceroId, rows.name("lbTerceroId"));
        edAgenteId = lookup("edAgenteId");
        rows.add("&Vendedor :", edAgenteId, rows.name("lbAgenteId"));
        edDescripcion = new TextEdit(tsBuscar, QStringLiteral("edDescripcion"));
        rows.add("&Descripción :", edDescripcion);
        edRegistros = new SpinEdit(tsBuscar, QStringLiteral("edRegistros"));
        edRegistros->setRange(0, std::numeric_limits<int>::max());
        edRegistros->setValue(0);
        rows.add("&Registros :", edRegistros);
        cbEstado = new ImageComboBox(tsBuscar, QStringLiteral("cbEstado"));
        rows.add("&Estado :", cbEstado);
        QPushButton* cancel = nullptr;
        rows.finishPage(*this, v, btAceptar, cancel, [this] { btAceptarClick(); });
        setFocusCtl(edFechaIni);
        resize(540, 400);
    }

    void doCreateForm(StringList& AParams) override
    {
        FAlcance = AParams.values(QStringLiteral("Alcance")).trimmed().toUpper();
        if (FAlcance.isEmpty())
            FAlcance = QStringLiteral("FV");
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para buscar facturas."));
        const FindWords& w = wordsOf(FAlcance);
        setCaption(QString::fromUtf8(w.caption));
        tsBuscar->setTitle(QLatin1Char(' ') + QString::fromUtf8(w.caption) + QLatin1Char(' '));
        if (dm->ilImages)
            cbEstado->setImages(dm->ilImages);
        cbEstado->Items().Add(QString::fromUtf8(w.todas), QStringLiteral("TD"));
        cbEstado->Items().Add(QString::fromUtf8(w.abiertas), QStringLiteral("AC"));
        cbEstado->Items().Add(QString::fromUtf8(w.cerradas), QLatin1String(w.cerradasValue));
        cbEstado->Items().Add(QString::fromUtf8(w.anuladas), QStringLiteral("AN"));
        cbEstado->setItemIndex(0);
        const QDateTime today = naive::today();
        edFechaFin->setDate(today);
        edFechaIni->setDate(today.addDays(-1));

        dmLocal = new TdmSalesInvoices(this);
        dmLocal->setConexion(*dm, true);
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->setProperty("deleteBeforeControls", true);
        FFindCont->BuscarTercero(edTerceroId, QString());
        FFindCont->BuscarTercero(edAgenteId, QStringLiteral("V"));
        FFindCont->BuscarTipoDoc(edTipoDocId, quoted(FAlcance));
        bindChecks();
        FFindCont->setActive(true);
    }

    void btAceptarClick()
    {
        Results().clear();
        VerificarOnExits();
        FormHelpers::verifyEdits({edTipoDocId, edTerceroId, edAgenteId});
        putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
                                  {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                                  {"TIPODOCID", edTipoDocId, SearchCriterion::Text},
                                  {"DOCUMENTO", edDocumento, SearchCriterion::Number},
                                  {"DOCFINAL", edDocFinal, SearchCriterion::Number},
                                  {"TERCEROID", edTerceroId, SearchCriterion::Code},
                                  {"AGENTEID", edAgenteId, SearchCriterion::Code},
                                  {"DESCRIPCION", edDescripcion, SearchCriterion::Text},
                                  {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll},
                                  {"REGISTROS", edRegistros, SearchCriterion::Number}});
        Close(mrOk);
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        TfrmBase::showEvent(e);
        edFechaIni->setFocus();
    }

private:
    void bindChecks()
    {
        CodeCheckEnv env;
        env.conn = dmLocal->svrCont;
        env.dataset = [this](const QString& n) { return dmLocal->dataset(n); };
        env.form = this;
        // The customer and the seller keep their id in the box's tag, 0 until one is found.
        for (const auto& [box, label] : {std::pair{edTerceroId, "lbTerceroId"}, std::pair{edAgenteId, "lbAgenteId"}}) {
            CodeCheck check = thirdPartyCheck(box->objectName());
            check.tagField = QStringLiteral("TerceroId");
            check.labelObject = QLatin1String(label);
            check.labelField = QStringLiteral("NombreTerc");
            LookupComboBox* combo = box;
            combo->OnValidate = [combo, check, env](QVariant& AValue, QString& AErrorText, bool& AError) {
                combo->setTag(0);
                AErrorText = runCodeCheck(check, env, *combo, AValue.toString());
                AError = !AErrorText.isEmpty();
            };
            markCodeBox(*combo);
        }
        CodeCheck tipo = documentTypeCheck(
            QStringLiteral("edTipoDocId"),
            {.scopes = {FAlcance},
             .wrongScope = QStringLiteral("El Tipo de Documento especificado no es un tipo de documento válido para esta consulta")});
        tipo.labelObject = QStringLiteral("lbTipoDocId");
        tipo.labelField = QStringLiteral("NombreTDoc");
        bindCodeCheck(*edTipoDocId, std::move(tipo), env);
    }

    QGroupBox* tsBuscar = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    LookupComboBox* edTipoDocId = nullptr;
    LargeIntSpinEdit* edDocumento = nullptr;
    LargeIntSpinEdit* edDocFinal = nullptr;
    LookupComboBox* edTerceroId = nullptr;
    LookupComboBox* edAgenteId = nullptr;
    TextEdit* edDescripcion = nullptr;
    SpinEdit* edRegistros = nullptr;
    ImageComboBox* cbEstado = nullptr;
    QPushButton* btAceptar = nullptr;
    QString FAlcance;
    TdmSalesInvoices* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesFind);
