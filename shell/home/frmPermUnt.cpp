#include "shell/home/frmPermUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "shell/home/dmHomeUnt.h"

#include <QToolBar>
#include <QVBoxLayout>

QUORLA_REGISTER_FORM(TfrmPerm);

using namespace FormHelpers;

TfrmPerm::TfrmPerm(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPerm"));
    resize(640, 460);
    auto* v = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    v->addWidget(pcDatos);
    tsUsuarios = pcDatos->addSheet(QStringLiteral("tsUsuarios"), QStringLiteral(" Usuarios  "));
    tsPerfiles = pcDatos->addSheet(QStringLiteral("tsPerfiles"), QStringLiteral(" Perfiles "));
    dsPermisoUsr = new TDataSource(this);
    dsPermisoPrf = new TDataSource(this);
    alPermisos = new ActionList(this);

    acCerrar = FormHelpers::addAction(*alPermisos, this, QStringLiteral("acCerrar"), QStringLiteral("Cerrar"), QStringLiteral("close"));
    acCerrar->setShortcut(QKeySequence(Qt::Key_Escape));
    acCerrar->setExecuteHandler([this](Action&) { Close(); });
    acCerrar->setUpdateHandler([](Action& a) { a.setEnabled(true); });

    // One page per list; each page's actions answer its own keys.
    struct PageSpec {
        TabSheet* page;
        const char* bar;
        const char* barCaption;
        const char* suffix;
        const char* newHint;
        const char* deleteHint;
        const char* grid;
        const char* codeField;
        const char* codeCaption;
        const char* nameField;
        const char* nameCaption;
        TDataSource* source;
        bool profiles;
    };
    const PageSpec pages[] = {
        {tsUsuarios, "tbUsuario", "Usuario", "", "Agregar Permiso a Usuario", "Retirar Permiso a Usuario", "tvDatos",
         "CodigoUsr", "Código Usuario", "NombreUsr", "Nombre del Usuario", dsPermisoUsr, false},
        {tsPerfiles, "tbPerfil", "Perfíl", "Prf", "Agregar permiso a Cargo", "Retirar Permiso a Cargo", "tvPerfil",
         "CodigoPrf", "Perfíl", "NombrePrf", "Nombre del Perfíl", dsPermisoPrf, true},
    };
    for (const PageSpec& p : pages) {
        auto* vp = new QVBoxLayout(p.page);
        auto* bar = new QToolBar(p.page);
        bar->setObjectName(QString::fromLatin1(p.bar));
        bar->setWindowTitle(QString::fromUtf8(p.barCaption));
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        vp->addWidget(bar);
        auto* grid = new GridView(p.page, QString::fromLatin1(p.grid));
        const QString g = QString::fromLatin1(p.grid);
        grid->addColumn(g + QString::fromLatin1(p.codeField), QString::fromLatin1(p.codeField), QString::fromUtf8(p.codeCaption), 110);
        grid->addColumn(g + QString::fromLatin1(p.nameField), QString::fromLatin1(p.nameField), QString::fromUtf8(p.nameCaption), 300);
        GridColumn* autorizado = grid->addColumn(g + QStringLiteral("Autorizado"), QStringLiteral("Autorizado"),
                                                 QStringLiteral("Autorizado"), 80);
        autorizado->Kind = GridCellKind::Check;
        grid->setDataSource(p.source);
        vp->addWidget(grid, 1);
        if (p.profiles)
            tvPerfil = grid;
        else
            tvDatos = grid;

        const QString suffix = QString::fromLatin1(p.suffix);
        struct ActionSpec {
            const char* name;
            const char* caption;
            const char* hint;
            const char* image;
            Qt::Key key;
            int operation;
        };
        const ActionSpec actions[] = {
            {"acNuevo", "Nuevo", p.newHint, "new", Qt::Key_Insert, rcAdd},
            {"acEditar", "Editar", "Modificar Permiso", "edit", Qt::Key_Return, rcMod},
            {"acEliminar", "Eliminar", p.deleteHint, "delete", Qt::Key_Delete, rcDel},
        };
        for (const ActionSpec& s : actions) {
            Action* a = FormHelpers::addAction(*alPermisos, p.page, QString::fromLatin1(s.name) + suffix, QString::fromUtf8(s.caption),
                                  QString::fromLatin1(s.image), s.operation);
            a->setHint(QString::fromUtf8(s.hint));
            a->setShortcut(QKeySequence(s.key));
            const bool profiles = p.profiles;
            a->setExecuteHandler([this, profiles](Action& x) { acEditarExecute(x, profiles); });
            if (s.operation == rcAdd)
                a->setUpdateHandler([](Action& x) { x.setEnabled(true); });
            else
                a->setUpdateHandler([grid](Action& x) {
                    x.setEnabled(grid->DataSet() && grid->DataSet()->Active() && !grid->DataSet()->IsEmpty());
                });
            if (s.operation == rcDel)
                bar->addSeparator();
            bar->addAction(a);
            if (p.profiles)
                (s.operation == rcAdd ? acNuevoPrf : s.operation == rcMod ? acEditarPrf : acEliminarPrf) = a;
            else
                (s.operation == rcAdd ? acNuevo : s.operation == rcMod ? acEditar : acEliminar) = a;
        }
        bar->addSeparator();
        bar->addAction(acCerrar);
    }
    setFocusCtl(tvDatos);
}

void TfrmPerm::doCreateForm(StringList& AParams)
{
    FProgramaId = AParams.values(QStringLiteral("ProgramaId")).toInt();
    FNombrePrg = AParams.values(QStringLiteral("NombrePrg"));
    dmLocal = new TdmHome(this);
    if (dmData())
        dmLocal->setConexion(*dmData());
    setActionImages(dmData(), *alPermisos);
    setGridParams(tvDatos);
    setGridParams(tvPerfil);
    dsPermisoUsr->SetDataSet(dmLocal->tbPermisoUsr);
    dsPermisoPrf->SetDataSet(dmLocal->tbPermisoPrf);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAutorizaPrograma"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("ProgramaId"), FProgramaId);
        call->getDataSet(dmLocal->tbPermisoUsr, nullptr, QString(), true, true);
        call->getDataSet(dmLocal->tbPermisoPrf, nullptr, QStringLiteral("perfiles"), false, true);
    }
    setCaption(QStringLiteral("Autorizaciones para: ") + FNombrePrg);
    alPermisos->updateNow();
}

void TfrmPerm::acEditarExecute(Action& Sender, bool AProfiles)
{
    TClientDataSet* list = AProfiles ? dmLocal->tbPermisoPrf : dmLocal->tbPermisoUsr;
    StringList params;
    params.add(QStringLiteral("Operacion=") + QString::number(Sender.Tag()));
    params.add(QStringLiteral("ProgramaId=") + QString::number(FProgramaId));
    params.addObject(QStringLiteral("Permiso"), list);
    showModalForm(*this, QStringLiteral("HOME.BPL"), AProfiles ? QStringLiteral("TfrmPermPerf") : QStringLiteral("TfrmPermUser"),
                  params, [list](StringList& results) {
                      UpdateRecordEdit(list, results, QStringLiteral("Permiso"), rcNone);
                  });
    alPermisos->updateNow();
}
