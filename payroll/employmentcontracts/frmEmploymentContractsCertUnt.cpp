// "Certificación Laboral": the employment certificate of one contract, addressed to whoever
// asked for it, on the basic design or one of the company's own formats; printed
// (closing the dialog), previewed or designed. Users holding "DSG" on the module's
// program design the formats and add new ones.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

namespace {

const QString kBasico = QStringLiteral("EMPLOYMENTCONTRACTSCERT");

class TfrmEmploymentContractsCert : public PrintOutputDialog {
public:
    explicit TfrmEmploymentContractsCert(QObject* AOwner = nullptr)
        : PrintOutputDialog(QStringLiteral(" Certificación Laboral "), QStringLiteral("Imprimir"), AOwner)
    {
        setObjectName(QStringLiteral("frmEmploymentContractsCert"));
        setCaption(QStringLiteral("Certificación Laboral"));
        lbContratoId = addHeader(QStringLiteral("Contrato :"), QStringLiteral("lbContratoId"));
        lbEmpleado = addHeader(QStringLiteral("Empleado :"), QStringLiteral("lbEmpleado"));
        edDirigido = new TextEdit(this, QStringLiteral("edDirigido"));
        edDirigido->setMaxLength(200);
        addRow(QStringLiteral("Dirigido a :"), edDirigido);
        auto* formatos = new QWidget(this);
        auto* h = new QHBoxLayout(formatos);
        h->setContentsMargins(0, 0, 0, 0);
        cbFormato = new ImageComboBox(formatos, QStringLiteral("cbFormato"));
        btNuevoFormato = new QToolButton(formatos);
        btNuevoFormato->setObjectName(QStringLiteral("btNuevoFormato"));
        btNuevoFormato->setText(QStringLiteral("+"));
        btNuevoFormato->setToolTip(QStringLiteral("Nuevo Formato"));
        h->addWidget(cbFormato, 1);
        h->addWidget(btNuevoFormato);
        addRow(QStringLiteral("Formato :"), formatos);
        connect(btNuevoFormato, &QToolButton::clicked, this, [this] { guarded([this] { btNuevoFormatoClick(); }); });
        acPreliminar->setText(QStringLiteral("Vista Preliminar"));
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir el certificado."));
        dmLocal = new TdmEmploymentContracts(this);
        dmLocal->setConexion(*session);
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        dmPrint = new TdmPrint(this);
        cbFormato->setImages(session->ilImages);
        dmPrint->setServerConn(session->svrConn(), session->getEmpresaId());
        checkDesignRight(kEmploymentContractsLibrary);
        btNuevoFormato->setEnabled(acDiseno->hasExecuteHandler());
        bool ok = false;
        FContratoId = AParams.values(QStringLiteral("ContratoId")).trimmed().toInt(&ok);
        if (!ok)
            FContratoId = 0;
        TClientDataSet* formatos = dmLocal->tbTrabajo;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getContratoImpr"), QStringLiteral("TNomina"));
            call->AddParam(QStringLiteral("ContratoId"), FContratoId);
            call->getDataSet(dmLocal->tbContrato, dmLocal->dataset(QStringLiteral("tbContratoFld")),
                             QStringLiteral("result"), true);
            call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
            call->getDataSet(formatos, nullptr, QStringLiteral("Formatos"), false);
        }
        // A certificate without the contract's row would name no employee.
        if (!dmLocal->tbContrato->Active() || dmLocal->tbContrato->IsEmpty())
            throw AppError(QStringLiteral("El servidor no devolvió el contrato %1 para su certificación.").arg(FContratoId));
        lbContratoId->setText(QString::number(FContratoId));
        lbEmpleado->setText(texto(dmLocal->tbContrato, "NumeroNit") + QStringLiteral(" - ") +
                            texto(dmLocal->tbContrato, "NombreTerc"));
        edDirigido->clear();
        cbFormato->Items().Clear();
        cbFormato->Items().Add(QStringLiteral("Certificación Laboral Básica"), kBasico);
        if (formatos->Active())
            for (formatos->First(); !formatos->Eof(); formatos->Next())
                cbFormato->Items().Add(texto(formatos, "NombreParm"), texto(formatos, "Codigo"));
        cbFormato->setItemIndex(0);
        setFocusCtl(edDirigido);
    }

    // A format of the company's own, named by the user, selected at once; it has no
    // design until one is saved for it.
    void btNuevoFormatoClick()
    {
        QString nombre;
        if (!MessageService::instance().inputQuery(QStringLiteral("Formato Nuevo"), QStringLiteral("Nombre Formato:"), nombre))
            return;
        if (nombre.trimmed().isEmpty())
            return;
        TClientDataSet* nuevo = dmLocal->tbTrabajo;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarFormato"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("Tabla"), QStringLiteral("EMPLOYMENTCONTRACTSCR"));
            call->AddParam(QStringLiteral("NombreInf"), nombre);
            // Only the code this reply assigns: the formats read at opening share the table.
            takeReplyTable(call.client(), nuevo);
        }
        const QString codigo = texto(nuevo, "Codigo");
        if (codigo.isEmpty())
            throw AppError(QStringLiteral("El servidor no asignó un código al formato \"%1\".").arg(nombre));
        cbFormato->Items().Add(nombre, codigo);
        cbFormato->setItemIndex(cbFormato->Items().Count() - 1);
    }

    Label* lbContratoId = nullptr;
    Label* lbEmpleado = nullptr;
    TextEdit* edDirigido = nullptr;
    ImageComboBox* cbFormato = nullptr;
    QToolButton* btNuevoFormato = nullptr;

protected:
    void imprimir(int ATag) override
    {
        const int i = cbFormato->ItemIndex();
        const QString codigo = i >= 0 ? cbFormato->Items()[i].Value : kBasico;
        // The addressee travels in the contract's row.
        TClientDataSet* c = dmLocal->tbContrato;
        if (c->Active() && !c->IsEmpty())
            if (TField* dirigido = c->FindField(QStringLiteral("Dirigido_a"))) {
                c->Edit();
                dirigido->SetAsString(edDirigido->text());
                c->Post();
            }
        const PrintBinding binding{.code = codigo,
                                   .datasets = {{.userName = QStringLiteral("Empleado"), .dataset = QStringLiteral("tbContrato")},
                                                {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")}}};
        runBindingOutput(*dmPrint, binding, [this](const QString& name) { return dmLocal->dataset(name); }, ATag);
    }

private:
    static QString texto(TClientDataSet* ds, const char* AField)
    {
        const TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QLatin1String(AField)) : nullptr;
        return f ? f->AsString() : QString();
    }

    TdmEmploymentContracts* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    int FContratoId = 0;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmEmploymentContractsCert);
