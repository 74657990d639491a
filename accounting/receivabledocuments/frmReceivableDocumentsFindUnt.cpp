// The search of the receivable and payable documents ("Buscar Documentos"): the kind of
// portfolio and, for receivables or payables, one of their accounts; dates, document
// type and numbers, third party, number of rows and state. The list keeps the dialog,
// so the last criteria are there at the next search; they go back as "NAME=value" lines.
#include "accounting/receivabledocuments/dmReceivableDocumentsUnt.h"
#include "accounting/vouchercommon/DocumentSearchDialog.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

class TfrmReceivableDocumentsFind : public TfrmBase {
public:
    explicit TfrmReceivableDocumentsFind(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setFormClassName(QStringLiteral("TfrmReceivableDocumentsFind"));
        setObjectName(QStringLiteral("frmReceivableDocumentsFind"));
        setCaption(QStringLiteral("Buscar Documentos"));
        auto* v = new QVBoxLayout(this);
        SearchRows rows = SearchRows::onPage(v, QStringLiteral(" Buscar Documentos "));
        QWidget* page = rows.parent;

        cbCartera = new ImageComboBox(page, QStringLiteral("cbCartera"));
        cbCartera->Items().Add(QStringLiteral("Todos los Documentos"), 0);
        cbCartera->Items().Add(QStringLiteral("Cuentas por Cobrar"), 3);
        cbCartera->Items().Add(QStringLiteral("Cuentas por Pagar"), 4);
        cbCuentaId = new ImageComboBox(page, QStringLiteral("cbCuentaId"));
        rows.add("Tipo de &Cartera :", cbCartera, cbCuentaId);
        edFechaIni = new DateEdit(page, QStringLiteral("edFechaIni"));
        rows.add("Fecha &Inicial :", edFechaIni);
        edFechaFin = new DateEdit(page, QStringLiteral("edFechaFin"));
        rows.add("Fecha Final :", edFechaFin);
        FDocumento = DocumentCriteria::addRows(rows);
        edRegistros = rows.records("edRegistros");
        rows.add("&Registros :", edRegistros);
        cbEstado = new ImageComboBox(page, QStringLiteral("cbEstado"));
        cbEstado->Items().Add(QStringLiteral("Todos los Documentos"), QStringLiteral("TD"));
        cbEstado->Items().Add(QStringLiteral("Documentos con Saldo"), QStringLiteral("AC"));
        cbEstado->Items().Add(QStringLiteral("Documentos Cancelados"), QStringLiteral("CE"));
        // Voided documents too, so that the list's column of the cause of voiding can show.
        cbEstado->Items().Add(QStringLiteral("Documentos Anulados"), QStringLiteral("AN"));
        rows.add("&Estado Documento :", cbEstado);
        rows.finishPage(*this, v, btBuscar, btCerrar, [this] { btBuscarClick(); });
        btBuscar->setObjectName(QStringLiteral("btBuscar"));
        setFocusCtl(edFechaIni);
        resize(560, 380);
    }

    void doCreateForm(StringList&) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para buscar documentos."));
        setIniParams(*dm);
        dmLocal = new TdmReceivableDocuments(this);
        dmLocal->setConexion(*dm, true);
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->setProperty("deleteBeforeControls", true);
        FFindCont->BuscarTercero(FDocumento.edTerceroId, QString());
        FFindCont->BuscarTipoDoc(FDocumento.edTipoDocId, QString());
        bindChecks();
        connect(cbCartera, &QComboBox::currentIndexChanged, this, [this](int) { guarded([this] { cbCarteraPropertiesChange(); }); });
        FFindCont->setActive(true);
    }

    // The accounts of receivables (3) or payables (4); none offered for every document.
    void cbCarteraPropertiesChange()
    {
        const int tipo = cbCartera->editValue().toInt();
        cbCuentaId->Items().Clear();
        cbCuentaId->setVisible(tipo == 3 || tipo == 4);
        if (tipo != 3 && tipo != 4)
            return;
        TClientDataSet* cuentas = dmLocal->tbTrabajo;
        // Only the accounts of this kind: a reply without them offers none of another kind.
        cuentas->Close();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCuentasTipoCuenta"), QStringLiteral("TContable"));
            call->AddParam(QStringLiteral("TipoCtaId"), QString::number(tipo));
            call->getDataSet(cuentas, nullptr, QStringLiteral("result"), true);
        }
        cbCuentaId->Items().Add(QStringLiteral("Todas las Cuentas"), QString());
        FormHelpers::forEachRow(*cuentas, [&] {
            const QString cuenta = FormHelpers::fieldText(cuentas, QStringLiteral("CuentaId"));
            cbCuentaId->Items().Add(cuenta + QStringLiteral(" - ") + FormHelpers::fieldText(cuentas, QStringLiteral("NombreCuenta")),
                                    cuenta);
        });
        cbCuentaId->setItemIndex(0);
    }

    void btBuscarClick()
    {
        Results().clear();
        VerificarOnExits();
        FormHelpers::verifyEdits({FDocumento.edTerceroId, FDocumento.edTipoDocId});
        putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date}});
        StringList lines(Results().toStringList());
        // An account of the list, or else the kind of portfolio alone.
        const int tipo = cbCartera->editValue().toInt();
        const QString cuenta = cbCuentaId->isHidden() ? QString() : cbCuentaId->editValue().toString();
        if ((tipo == 3 || tipo == 4) && !cuenta.isEmpty())
            lines.add(QStringLiteral("CUENTAID=") + cuenta);
        else if (tipo == 3 || tipo == 4)
            lines.add(QStringLiteral("TIPOCTAID=%1").arg(tipo));
        putSearchCriteria(*this, {{"FECHAFIN", edFechaFin, SearchCriterion::Date},
                                  {"TIPODOCID", FDocumento.edTipoDocId, SearchCriterion::Text},
                                  {"DOCUMENTO", FDocumento.edDocumento, SearchCriterion::Number},
                                  {"DOCFINAL", FDocumento.edDocFinal, SearchCriterion::Number},
                                  {"TERCEROID", FDocumento.edTerceroId, SearchCriterion::Code},
                                  {"REGISTROS", edRegistros, SearchCriterion::Number},
                                  {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
        lines.addStrings(Results());
        Results().clear();
        Results().addStrings(lines);
        Close(mrOk);
    }

    ImageComboBox* cbCartera = nullptr;
    ImageComboBox* cbCuentaId = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    DocumentCriteria FDocumento;   // type, number range and third party
    SpinEdit* edRegistros = nullptr;
    ImageComboBox* cbEstado = nullptr;
    QPushButton* btBuscar = nullptr;
    QPushButton* btCerrar = nullptr;

protected:
    void showEvent(QShowEvent* e) override
    {
        TfrmBase::showEvent(e);
        edFechaIni->setFocus();
    }

private:
    void setIniParams(TdmBase& ADm)
    {
        FDocumento.lbTipoDocId->clear();
        FDocumento.lbTerceroId->clear();
        for (ImageComboBox* box : {cbCartera, cbCuentaId, cbEstado})
            box->setImages(ADm.ilImages);
        cbCartera->setItemIndex(0);
        cbCuentaId->setVisible(false);
        cbEstado->setItemIndex(0);
        const QDate hoy = naive::today().date();
        edFechaIni->setDate(naive::dateTime(hoy.addDays(-1)));
        edFechaFin->setDate(naive::dateTime(hoy));
    }

    void bindChecks()
    {
        CodeCheckEnv env;
        env.conn = dmLocal->svrCont;
        env.dataset = [this](const QString& n) { return dmLocal->dataset(n); };
        env.form = this;
        // The id goes with the code: cleared first, found again only for a number that exists.
        bindThirdPartySearch(*FDocumento.edTerceroId, env, QStringLiteral("lbTerceroId"));
        CodeCheck tipo;
        tipo.objectName = QStringLiteral("edTipoDocId");
        tipo.cls = QStringLiteral("TContable");
        tipo.method = QStringLiteral("getTiposDocumento");
        tipo.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("TipoDocId")}};
        tipo.refusals = {{.kind = CodeRefusal::NoRow, .message = AccountingTexts::TipoDocumentoNoValido}};
        tipo.labelObject = QStringLiteral("lbTipoDocId");
        tipo.labelField = QStringLiteral("NombreTDoc");
        bindCodeCheck(*FDocumento.edTipoDocId, std::move(tipo), env);
        // A code is judged by its own reply: one that names no row finds nothing, never
        // the third party, type or accounts read before.
        for (LookupComboBox* box : {FDocumento.edTerceroId, FDocumento.edTipoDocId}) {
            DataEditor::ValidateHandler own = box->OnValidate;
            box->OnValidate = [this, own](QVariant& value, QString& text, bool& error) {
                dmLocal->tbTrabajo->Close();
                if (own)
                    own(value, text, error);
            };
        }
    }

    TdmReceivableDocuments* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;
};

const FormRegistrar kFind("TfrmReceivableDocumentsFind",
                          [](QObject* owner) -> TfrmBase* { return new TfrmReceivableDocumentsFind(owner); });

} // namespace
