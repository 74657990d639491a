// "Buscar Documentos": the search criteria of the health invoices list, kept by the list
// so the last ones are there next time. On "Aceptar" the criteria filled become
// "NAME=value" lines, which the list loads into its filter row; the list's kind always
// goes with them.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

// The words of a kind of list: the captions, the four states offered and the scope of
// the document types its documents are numbered with (a debit note's types are "ND", a
// quotation's "PF": searching them by an invoice's scope would refuse every one).
struct FindKind {
    const char* kind;
    const char* caption;   // window and page; "" keeps "Buscar Documentos"
    const char* states[4];
    const char* closedValue;
    const char* scope;
};

const FindKind kFindKinds[] = {
    {"C", " Buscar Facturas Capitadas", {}, "CE", "FV"},
    {"M", " Buscar Facturas MultiUsuario", {}, "CE", "FV"},
    {"D", " Buscar Notas Crédito",
     {"Todas las Notas Crédito", "Notas Crédito Abiertas", "Notas Crédito Cerradas", "Notas Crédito Anuladas"}, "CE", "DV"},
    {"N", " Buscar Notas Débito",
     {"Todas las Notas Débito", "Notas Débito Abiertas", "Notas Débito Cerradas", "Notas Débito Anuladas"}, "CE", "ND"},
    {"P", " Buscar Despachos", {"Todos los Despachos", "Despachos Abiertos", "Despachos Cerrados", "Despachos Anulados"}, "CE",
     "FV"},
    {"T", " Buscar Cotizaciones",
     {"Todos las Cotizaciones", "Cotizaciones Abiertas", "Cotizaciones Cerradas", "Cotizaciones Anuladas"}, "CT", "PF"},
};

const char* const kInvoiceStates[4] = {"Todas las Facturas", "Facturas Abiertas", "Facturas Cerradas", "Facturas Anuladas"};

const FindKind* findKindOf(const QString& AKind)
{
    for (const FindKind& k : kFindKinds)
        if (AKind == QLatin1String(k.kind))
            return &k;
    return nullptr;
}

} // namespace

class TfrmHealthInvoicesFind : public TfrmBase {
public:
    explicit TfrmHealthInvoicesFind(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmHealthInvoicesFind"));
        setCaption(QStringLiteral("Buscar Documentos"));
        auto* v = new QVBoxLayout(this);
        auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
        tsBuscar = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar Documentos "));
        v->addWidget(pages, 1);
        auto* grid = new QGridLayout(tsBuscar);
        int row = 0;
        const auto add = [&](const char* caption, QWidget* box, const char* beside = nullptr) {
            auto* l = new QLabel(QString::fromUtf8(caption), tsBuscar);
            l->setBuddy(box);
            grid->addWidget(l, row, 0);
            grid->addWidget(box, row, 1);
            if (beside) {
                auto* name = new QLabel(tsBuscar);
                name->setObjectName(QLatin1String(beside));
                grid->addWidget(name, row, 2);
            }
            ++row;
        };
        const auto lookup = [this](const char* objectName) {
            auto* c = new LookupComboBox(tsBuscar, QLatin1String(objectName));
            c->Properties().CharCase = TEditCharCase::ecUpperCase;
            return c;
        };
        const auto number = [this](const char* objectName) {
            auto* e = new LargeIntSpinEdit(tsBuscar, QLatin1String(objectName));
            e->setRange(0, std::numeric_limits<qint64>::max());
            e->setValue(0);
            return e;
        };
        edFechaIni = new DateEdit(tsBuscar, QStringLiteral("edFechaIni"));
        add("Fecha &Inicial :", edFechaIni);
        edFechaFin = new DateEdit(tsBuscar, QStringLiteral("edFechaFin"));
        add("Fecha &Final :", edFechaFin);
        edTipoDocId = lookup("edTipoDocId");
        add("Ti&po Documento :", edTipoDocId, "lbTipoDocId");
        edDocumento = number("edDocumento");
        add("&Documento Nro :", edDocumento);
        edDocFinal = number("edDocFinal");
        add("Hasta el :", edDocFinal);
        edBenefici = lookup("edBenefici");
        add("&Historia :", edBenefici, "lbNombreBen");
        lbTipoDoc = new QLabel(tsBuscar);
        lbTipoDoc->setObjectName(QStringLiteral("lbTipoDoc"));
        grid->addWidget(lbTipoDoc, row - 1, 3);
        edEntidadId = lookup("edEntidadId");
        add("&Entidad :", edEntidadId, "lbNombreFdo");
        edContratoId = lookup("edContratoId");
        add("&Contrato :", edContratoId);
        edCreadoPor = lookup("edCreadoPor");
        add("F&acturador :", edCreadoPor, "lbNombreUsr");
        edRegistros = new SpinEdit(tsBuscar, QStringLiteral("edRegistros"));
        edRegistros->setRange(0, std::numeric_limits<int>::max());
        edRegistros->setValue(0);
        add("&Registros :", edRegistros);
        cbEstado = new ImageComboBox(tsBuscar, QStringLiteral("cbEstado"));
        add("E&stado Factura :", cbEstado);
        grid->setColumnStretch(2, 1);
        grid->setRowStretch(row, 1);
        QPushButton* cancel = nullptr;
        FormHelpers::addDialogButtons(this, v, btAceptar, cancel, QStringLiteral("&Aceptar"), true);
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        setFocusCtl(edFechaIni);
        resize(560, 440);
    }

    void doCreateForm(StringList& AParams) override
    {
        for (QLabel* l : tsBuscar->findChildren<QLabel*>())
            if (!l->objectName().isEmpty())
                l->clear();
        const QDateTime today = naive::today();
        edFechaIni->setDate(today.addDays(-1));
        edFechaFin->setDate(today);
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para buscar documentos."));
        dmLocal = new TdmHealthInvoices(this);
        FTipoFactura = AParams.values(QStringLiteral("TipoFactura")).trimmed().toUpper();
        const FindKind* kind = findKindOf(FTipoFactura);
        FAlcance = QString::fromLatin1(kind ? kind->scope : "FV");
        dmLocal->setConexion(*dm, true);

        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->setProperty("deleteBeforeControls", true);
        FFindCont->BuscarTipoDoc(edTipoDocId, QLatin1Char('\'') + FAlcance + QLatin1Char('\''));
        FFindHosp = bindSearchInsurer(*this, *edEntidadId, *dmLocal, QStringLiteral("lbNombreFdo"),
                                      QStringLiteral("El Número de Entidad especificado no es válido"));
        FFindHosp->setActive(false);
        FFindHosp->BuscarBeneficiario(edBenefici);
        FFindHosp->BuscarContrato(edContratoId);
        FFindHosp->BuscarPersonal(edCreadoPor);
        bindChecks();
        applyKind();
        FFindCont->setActive(true);
        FFindHosp->setActive(true);
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        FormHelpers::verifyEdits({edTipoDocId, edBenefici, edEntidadId, edContratoId, edCreadoPor});
        putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
                                  {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                                  {"TIPODOCID", edTipoDocId, SearchCriterion::Text},
                                  {"DOCUMENTO", edDocumento, SearchCriterion::Number},
                                  {"DOCFINAL", edDocFinal, SearchCriterion::Number},
                                  {"ENTIDADID", edEntidadId, SearchCriterion::Code},
                                  {"CONTRATOID", edContratoId, SearchCriterion::Code},
                                  {"HISTORIAID", edBenefici, SearchCriterion::Code},
                                  {"CREADOPOR", edCreadoPor, SearchCriterion::Code},
                                  {"REGISTROS", edRegistros, SearchCriterion::Number},
                                  {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
        AddResultParam(QStringLiteral("TIPOFACTURA"), FTipoFactura);
        Close(mrOk);
    }

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    LookupComboBox* edTipoDocId = nullptr;
    LargeIntSpinEdit* edDocumento = nullptr;
    LargeIntSpinEdit* edDocFinal = nullptr;
    LookupComboBox* edBenefici = nullptr;
    LookupComboBox* edEntidadId = nullptr;
    LookupComboBox* edContratoId = nullptr;
    LookupComboBox* edCreadoPor = nullptr;
    SpinEdit* edRegistros = nullptr;
    ImageComboBox* cbEstado = nullptr;
    QLabel* lbTipoDoc = nullptr;
    QPushButton* btAceptar = nullptr;

protected:
    void showEvent(QShowEvent* e) override
    {
        TfrmBase::showEvent(e);
        edFechaIni->setFocus();
    }

private:
    void applyKind()
    {
        const FindKind* k = findKindOf(FTipoFactura);
        if (k) {
            setCaption(QString::fromUtf8(k->caption));
            tsBuscar->setCaption(QString::fromUtf8(k->caption));
        }
        const char* const* states = k && k->states[0] ? k->states : kInvoiceStates;
        const char* values[] = {"TD", "AC", k ? k->closedValue : "CE", "AN"};
        cbEstado->Items().Clear();
        for (int i = 0; i < 4; ++i)
            cbEstado->Items().Add(QString::fromUtf8(states[i]), QString::fromLatin1(values[i]));
        cbEstado->setItemIndex(0);
    }

    void bindChecks()
    {
        CodeCheck tipo = documentTypeCheck(
            edTipoDocId->objectName(),
            {.scopes = {FAlcance},
             .wrongScope = QStringLiteral("El Tipo de Documento especificado no es un tipo de documento válido para Facturas de Venta")});
        tipo.labelObject = QStringLiteral("lbTipoDocId");
        tipo.labelField = QStringLiteral("NombreTDoc");
        bindSearchCheck(*this, *edTipoDocId, *dmLocal, std::move(tipo));

        // The patient's document type is the second column of the drop-down's focused row.
        QPointer<TFindHosp> hosp(FFindHosp);
        CodeCheck paciente = patientCheck(edBenefici->objectName(), QStringLiteral("lbNombreBen"), [this, hosp] {
            const QVariant tipoDoc = hosp ? hosp->highlightedValue(edBenefici, 1) : QVariant();
            return tipoDoc.isNull() ? QString() : tipoDoc.toString();
        });
        paciente.after = [this](TClientDataSet& AReply, DataEditor&) {
            lbTipoDoc->setText(FormHelpers::fieldText(&AReply, QStringLiteral("TipoDoc")));
        };
        bindSearchCheck(*this, *edBenefici, *dmLocal, std::move(paciente));
        // A patient typed again shows nothing of the one before until found.
        if (auto check = edBenefici->OnValidate)
            edBenefici->OnValidate = [this, check](QVariant& AValue, QString& AErrorText, bool& AError) {
                if (auto* name = tsBuscar->findChild<QLabel*>(QStringLiteral("lbNombreBen")))
                    name->clear();
                lbTipoDoc->clear();
                check(AValue, AErrorText, AError);
            };

        bindSearchCheck(*this, *edContratoId, *dmLocal, contractCheck(edContratoId->objectName()));
        CodeCheck personal = professionalCheck(edCreadoPor->objectName(),
                                               QStringLiteral("El número de Identificación especificado no fue encontrado."));
        personal.tagField = QStringLiteral("UsuarioId");
        personal.labelObject = QStringLiteral("lbNombreUsr");
        personal.labelField = QStringLiteral("NombreUsr");
        bindSearchCheck(*this, *edCreadoPor, *dmLocal, std::move(personal));
    }

    TabSheet* tsBuscar = nullptr;
    TdmHealthInvoices* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;
    TFindHosp* FFindHosp = nullptr;
    QString FTipoFactura;
    QString FAlcance;
};

QUORLA_REGISTER_FORM(TfrmHealthInvoicesFind);
