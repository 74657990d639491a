#include "shell/home/frmPermEditUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "shell/home/dmHomeUnt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace FormHelpers;

struct PermEditSpec {
    const char* className;
    const char* caption;
    const char* label;
    const char* editName;
    const char* labelName;
    void (TFindCont::*lookup)(LookupComboBox*);
    const char* idField;        // of the list row and of the check's reply
    const char* codeField;
    const char* nameField;
    const char* dataset;        // the option list
    const char* optionsMethod;  // getAutorizaProgUser / getAutorizaProgPrf
    const char* checkMethod;
    const char* checkParam;
    const char* checkMessage;
    const char* requiredMessage;
    const char* saveMethod;
};

namespace {

const PermEditSpec kUsuario{
    "TfrmPermUser", "Autorización Usuario", "Usuario :", "edUsuarioId", "lbUsuarioId", &TFindCont::BuscarUsuario,
    "UsuarioId", "CodigoUsr", "NombreUsr", "tbPermisoUsr", "getAutorizaProgUser", "getUsuarioGenXCod", "CodigoUsr",
    "El código de usuario especificado no es un usuario válido",
    "No se ha especificado el usuario/perfil al cual se desea asignar el permiso", "ActualizarAutorizaUser"};
const PermEditSpec kPerfil{
    "TfrmPermPerf", "Autorización Perfíl", "Perfíl :", "edPerfilId", "lbPerfilId", &TFindCont::BuscarPerfil,
    "PerfilId", "CodigoPrf", "NombrePrf", "tbPermisoPrf", "getAutorizaProgPrf", "getPerfilXCod", "CodigoPrf",
    "El código de Perfíl especificado no es un perfíl válido",
    "No se ha especificado el perfíl al cual se desea asignar el permiso", "ActualizarAutorizaPrf"};

TfrmBase* makeEditor(const PermEditSpec& spec, QObject* owner)
{
    auto* f = new TfrmPermEdit(spec, owner);
    f->setFormClassName(QString::fromLatin1(spec.className));
    return f;
}

const FormRegistrar registerUser("TfrmPermUser", [](QObject* owner) { return makeEditor(kUsuario, owner); });
const FormRegistrar registerProfile("TfrmPermPerf", [](QObject* owner) { return makeEditor(kPerfil, owner); });

} // namespace

TfrmPermEdit::TfrmPermEdit(const PermEditSpec& ASpec, QObject* AOwner) : TfrmBase(AOwner), FSpec(ASpec)
{
    setObjectName(QStringLiteral("frm") + QString::fromLatin1(ASpec.className).mid(4));
    setCaption(QString::fromUtf8(ASpec.caption));
    resize(560, 420);
    dsOpciones = new TDataSource(this);
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    edCodigo = new LookupComboBox(this, QString::fromLatin1(ASpec.editName));
    edCodigo->Properties().CharCase = TEditCharCase::ecUpperCase;
    auto* caption = new QLabel(QString::fromUtf8(ASpec.label), this);
    caption->setBuddy(edCodigo);
    g->addWidget(caption, 0, 0);
    g->addWidget(edCodigo, 0, 1);
    lbNombre = new Label(QString(), this, QString::fromLatin1(ASpec.labelName));
    g->addWidget(lbNombre, 0, 2);
    g->setColumnStretch(2, 1);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    tvDatos->addColumn(QStringLiteral("tvDatosCodigoItem"), QStringLiteral("CodigoItem"), QStringLiteral("Opción"), 80);
    tvDatos->addColumn(QStringLiteral("tvDatosNombreItem"), QStringLiteral("NombreItem"),
                       QStringLiteral("Descripción de la opción del Programa"), 320);
    GridColumn* autorizado =
        tvDatos->addColumn(QStringLiteral("tvDatosAutorizado"), QStringLiteral("Autorizado"), QStringLiteral("Autorizado"), 80);
    autorizado->Kind = GridCellKind::Check;
    tvDatos->setDataSource(dsOpciones);
    v->addWidget(tvDatos, 1);
    addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edCodigo);

    FCheck = CodeCheck{
        .objectName = QString::fromLatin1(ASpec.editName),
        .cls = QStringLiteral("TConsole"),
        .method = QString::fromLatin1(ASpec.checkMethod),
        .params = {{.src = CodeCheckParam::Text, .name = QString::fromLatin1(ASpec.checkParam)}},
        .refusals = {{.kind = CodeRefusal::NoRow, .message = QString::fromUtf8(ASpec.checkMessage)}},
        .tagField = QString::fromLatin1(ASpec.idField),
        .labelObject = QString::fromLatin1(ASpec.labelName),
        .labelField = QString::fromLatin1(ASpec.nameField),
    };
}

TClientDataSet* TfrmPermEdit::opciones() const
{
    return dmLocal ? dmLocal->findChild<TClientDataSet*>(QString::fromLatin1(FSpec.dataset)) : nullptr;
}

void TfrmPermEdit::doCreateForm(StringList& AParams)
{
    // 1. Options edited in place; no name until a code is known.
    setGridParams(tvDatos);
    tvDatos->columnByName(QStringLiteral("tvDatosAutorizado"))->Options.Editing = true;
    lbNombre->setText(QString());

    // 2. The data module, its connections and the type-ahead search of codes.
    dmLocal = new TdmHome(this);
    if (dmData())
        dmLocal->setConexion(*dmData());
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    (FFindCont->*FSpec.lookup)(edCodigo);
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.form = this;
    edCodigo->setTag(0);
    bindCodeCheck(*edCodigo, FCheck, env);

    // 3. What to edit.
    FOperacion = getRecOperation(AParams);
    FProgramaId = AParams.values(QStringLiteral("ProgramaId")).toInt();
    FPermiso = getClientDataSet(AParams, QStringLiteral("Permiso"));
    const bool withRow = FPermiso && FPermiso->Active() && !FPermiso->IsEmpty();
    FId = FOperacion != rcAdd && withRow ? fieldInt(FPermiso, QString::fromLatin1(FSpec.idField)) : 0;

    // 4. The program's options with this user's (or profile's) authorisation.
    TClientDataSet* list = opciones();
    {
        TTCPClientCall call(*dmLocal->svrCont, QString::fromLatin1(FSpec.optionsMethod), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("ProgramaId"), FProgramaId);
        call->AddParam(QString::fromLatin1(FSpec.idField), FId);
        call->getDataSet(list, nullptr, QString(), true, true);
    }
    dsOpciones->SetDataSet(list);

    // 5. Who the authorisation is for stays once it exists; a removal changes nothing.
    if (FOperacion == rcMod) {
        edCodigo->setEnabled(false);
    } else if (FOperacion == rcDel) {
        setCaption(QStringLiteral("Eliminar ") + Caption() + QStringLiteral("?"));
        tvDatos->columnByName(QStringLiteral("tvDatosAutorizado"))->Options.Editing = false;
        tvDatos->setEnabled(false);
        edCodigo->setEnabled(false);
    }
    // 6. The row's user or profile.
    if (FOperacion != rcAdd && withRow) {
        edCodigo->setText(fieldText(FPermiso, QString::fromLatin1(FSpec.codeField)));
        edCodigo->setTag(FId);
        lbNombre->setText(fieldText(FPermiso, QString::fromLatin1(FSpec.nameField)));
    }
    setFocusCtl(FOperacion == rcAdd ? static_cast<QWidget*>(edCodigo) : static_cast<QWidget*>(btAceptar));
    FFindCont->setActive(true);
}

void TfrmPermEdit::btAceptarClick()
{
    verifyEdits({edCodigo});
    // An emptied box keeps the id of the code it held before: nobody is chosen.
    if (edCodigo->Tag() == 0 || edCodigo->text().trimmed().isEmpty()) {
        edCodigo->setFocus();
        throw AppError(QString::fromUtf8(FSpec.requiredMessage));
    }
    // An option left without a value goes as not authorised.
    TClientDataSet* list = opciones();
    if (QWidget* editor = tvDatos->activeEditor())
        editor->clearFocus();
    if (list->State() != dsBrowse)
        list->Post();
    if (TField* autorizado = list->FindField(QStringLiteral("Autorizado"))) {
        const int at = list->RecNo();
        for (list->First(); !list->Eof(); list->Next())
            if (autorizado->AsString().isEmpty()) {
                list->Edit();
                list->Post();
            }
        if (at > 0)
            list->SetRecNo(at);
    }
    TClientDataSet* row = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QString::fromLatin1(FSpec.saveMethod), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("Permisos"), list);
        call->AddParam(QString::fromLatin1(FSpec.idField), int(edCodigo->Tag()));
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        // The list takes the saved row only: without it, not the code check's row
        // this table still holds.
        takeReplyTable(call.client(), row);
    }
    AddResultParam(QStringLiteral("Permiso"), static_cast<QObject*>(row), true);
    AddResultParam(QStringLiteral("Operacion"), int(FOperacion));
    // The permission is stored: a list that fails to take it says so, and the editor never
    // stays open to store it a second time.
    if (isShownModally())
        CloseSaved(mrOk);
    else
        setModalResult(mrOk);
}
