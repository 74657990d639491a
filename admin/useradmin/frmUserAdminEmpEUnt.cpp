#include "admin/useradmin/frmUserAdminEmpEUnt.h"

#include "admin/useradmin/dmUserAdminUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

QUORLA_REGISTER_FORM(TfrmUserAdminEmpE);

namespace {

// The installation's administrator: he may give any company.
constexpr int kAdministrador = 9;

} // namespace

TfrmUserAdminEmpE::TfrmUserAdminEmpE(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmUserAdminEmpE"));
    setCaption(QStringLiteral("Asociar Empresa"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcDatos"));
    TabSheet* page = pages->addSheet(QStringLiteral("tsEmpresa"), QStringLiteral("Empresa"));
    auto* g = new QGridLayout(page);
    cbEmpresaId = new ImageComboBox(page, QStringLiteral("cbEmpresaId"));
    edEmpresaId = new LookupComboBox(page, QStringLiteral("edEmpresaId"));
    auto* label = new QLabel(QStringLiteral("Empresa :"), page);
    label->setBuddy(cbEmpresaId);
    lbNombreEmpr = new Label(QString(), page, QStringLiteral("lbNombreEmpr"));
    auto* nota = new QLabel(QStringLiteral("Especifique la empresa que desea asociar al Usuario.  Al Asociar una Empresa a un "
                                           "Usuario, se habilita al usuario para usar Quorla sobre esa Empresa."),
                            page);
    nota->setObjectName(QStringLiteral("lbNota"));
    nota->setWordWrap(true);
    QFont italic = nota->font();
    italic.setItalic(true);
    nota->setFont(italic);
    // Both company fields stand in one place; only one is shown.
    g->addWidget(label, 0, 0);
    g->addWidget(cbEmpresaId, 0, 1);
    g->addWidget(edEmpresaId, 0, 1);
    g->addWidget(lbNombreEmpr, 0, 2);
    g->addWidget(nota, 1, 0, 1, 3);
    g->setColumnStretch(2, 1);
    g->setRowStretch(2, 1);
    v->addWidget(pages, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("Aceptar"));
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
}

void TfrmUserAdminEmpE::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmUserAdmin(this);
    edEmpresaId->hide();
    lbNombreEmpr->setText(QString());
    TdmBase* dm = dmData();
    if (dm) {
        cbEmpresaId->setImages(dm->ilImages);
        dmLocal->setConexion(*dm, true);
    }
    const int administrador = dm ? dm->sessionInt(QStringLiteral("UsuarioId")) : 0;
    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    FFindCont->BuscarEmpresa(edEmpresaId);
    bool ok = false;
    FUsuarioId = AParams.values(QStringLiteral("UsuarioId")).trimmed().toInt(&ok);
    if (!ok)
        FUsuarioId = 0;

    const auto activate = qScopeGuard([this] { FFindCont->setActive(true); });
    TClientDataSet* empresas = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getEmpresasUsuario"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("UsuarioId"), administrador);
        call->getDataSet(empresas, nullptr, QString(), true, true);
        // The administrator's type comes with his companies; a reply without it leaves
        // the session's.
        const QString tipo = call->getValueStr(QStringLiteral("TipoUsr"), false).trimmed();
        FTipoUsr = tipo.isEmpty() ? (dm ? dm->sessionInt(QStringLiteral("TipoUsr")) : 0) : tipo.toInt();
    }
    if (FTipoUsr == kAdministrador) {
        cbEmpresaId->hide();
        edEmpresaId->show();
        setFocusCtl(edEmpresaId);
        CodeCheckEnv env;
        env.conn = dmLocal->svrCont;
        env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
        env.form = this;
        bindCodeCheck(*edEmpresaId,
                      CodeCheck{.objectName = QStringLiteral("edEmpresaId"),
                                .cls = QStringLiteral("TConsole"),
                                .method = QStringLiteral("getDatosEmpresa"),
                                .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("EmpresaId")}},
                                .refusals = {{.kind = CodeRefusal::NoRow,
                                              .message = QStringLiteral(
                                                  "El número de Empresa especificado no corresponde a una Empresa válida")}},
                                .labelObject = QStringLiteral("lbNombreEmpr"),
                                .labelField = QStringLiteral("NombreEmpr")},
                      env);
        return;
    }
    cbEmpresaId->Items().Clear();
    if (empresas->Active()) {
        empresas->SetIndexFieldNames(QStringLiteral("NombreEmpr"));
        for (empresas->First(); !empresas->Eof(); empresas->Next())
            cbEmpresaId->Items().Add(FormHelpers::fieldText(empresas, QStringLiteral("NombreEmpr")),
                                     FormHelpers::fieldText(empresas, QStringLiteral("EmpresaId")));
    }
    cbEmpresaId->show();
    edEmpresaId->hide();
    setFocusCtl(cbEmpresaId);
}

void TfrmUserAdminEmpE::btAceptarClick()
{
    QWidget* campo = edEmpresaId->isHidden() ? static_cast<QWidget*>(cbEmpresaId) : edEmpresaId;
    if (campo == edEmpresaId)
        VerificarOnExits(edEmpresaId);
    // Nothing chosen, or no company number: nothing is asked of the server.
    const QString elegida = campo == cbEmpresaId ? cbEmpresaId->editValue().toString() : edEmpresaId->text().trimmed();
    bool ok = false;
    const int empresa = elegida.toInt(&ok);
    if (!ok)
        RaiseException(campo, QStringLiteral("No se ha seleccionado una Empresa"));
    // The work table still holds the administrator's companies: only the company this
    // reply brings goes back to the list.
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    trabajo->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AgregarEmprUsuario"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("UsuarioId"), FUsuarioId);
        call->AddParam(QStringLiteral("EmpresaId"), empresa);
        call->getDataSet(trabajo, nullptr, QString(), true, true);
    }
    Results().clear();
    if (trabajo->Active() && !trabajo->IsEmpty())
        AddResultParam(QStringLiteral("Empresa"), trabajo, true);
    // The company is given: an opener that fails to take it says so, and the dialog never
    // stays open to give it a second time.
    CloseSaved(mrOk);
}
