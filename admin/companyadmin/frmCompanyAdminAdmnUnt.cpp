// "Administración Empresas" by initial letter: the installation's companies one letter
// of a tab strip at a time, created and modified with the full company editor, and
// switched between active and inactive after a question.
#include "admin/companyadmin/dmCompanyAdminUnt.h"
#include "admin/companyadmin/frmCompanyAdminViewUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocumentListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/GridView.h"

#include <QTabBar>
#include <QVBoxLayout>

namespace {

class TfrmCompanyAdminAdmn : public DocumentListForm {
public:
    explicit TfrmCompanyAdminAdmn(QObject* AOwner = nullptr) : DocumentListForm(AOwner)
    {
        build(table());
        // One tab per initial letter, then every company.
        tsFiltro = new QTabBar(this);
        tsFiltro->setObjectName(QStringLiteral("tsFiltro"));
        tsFiltro->setShape(QTabBar::RoundedSouth);
        tsFiltro->setExpanding(false);
        tsFiltro->setUsesScrollButtons(true);
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            tsFiltro->addTab(QStringLiteral(" &") + QLatin1Char(letter));
        tsFiltro->addTab(QStringLiteral(" Todas "));
        tsFiltro->setCurrentIndex(0);
        mainLayout()->addWidget(tsFiltro);
        connect(tsFiltro, &QTabBar::currentChanged, this, [this](int) { guarded([this] { reloadRows(); }); });
    }

    QTabBar* tsFiltro = nullptr;

protected:
    // The letter is the tab text's third character; " Todas " asks for every company.
    QString letter() const
    {
        const int tab = tsFiltro ? tsFiltro->currentIndex() : 0;
        if (!tsFiltro || tab < 0 || tab == tsFiltro->count() - 1)
            return QString();
        return tsFiltro->tabText(tab).mid(2, 1);
    }

    void loadRows() override
    {
        TClientDataSet* empresas = list();
        empresas->SetIndexFieldNames(QString());
        {
            TTCPClientCall call(connection(), QStringLiteral("getPlanEmpresas"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("NombreEmpr"), letter());
            // A reply without companies shows none, never the letter's before.
            takeReplyTable(call.client(), empresas);
        }
        if (empresas->Active() && empresas->FindField(QStringLiteral("NombreEmpr")))
            empresas->SetIndexFieldNames(QStringLiteral("NombreEmpr"));
        if (empresas->Active())
            empresas->First();
    }

    void changed() override
    {
        tvDatos->refresh();
        DocumentListForm::changed();
    }

private:
    void cambiarEstado(bool AActivar)
    {
        const QString verbo = AActivar ? QStringLiteral("activar") : QStringLiteral("inactivar");
        if (!confirm(QStringLiteral("Confirma ") + verbo + QStringLiteral(" la empresa ")
                + text(QStringLiteral("NombreEmpr")) + QStringLiteral("?")))
            return;
        const int empresaId = int(number(QStringLiteral("EmpresaId")));
        rowCall(
            QStringLiteral("TConsole"),
            AActivar ? QStringLiteral("ActivarEmpresa") : QStringLiteral("InactivarEmpresa"),
            [empresaId](TTCPClient& cn) { cn.AddParam(QStringLiteral("EmpresaId"), empresaId); },
            *data<TdmCompanyAdmin>()->tbTrabajo);
    }

    // Inactive companies, and above all those without a contract, stand out.
    CellStyle* rowStyle(const GridRecord& ARecord) const
    {
        TdmBase* session = dmData();
        TClientDataSet* rows = list();
        if (!session || !rows || !rows->FindField(QStringLiteral("ContratoId")))
            return nullptr;
        const QVariant contrato = ARecord.Values(QStringLiteral("ContratoId"));
        return contrato.isNull() ? session->getStyle(QStringLiteral("stateSU")) : nullptr;
    }

    DocumentListSpec table()
    {
        const auto editor = [this](int op) {
            return [this, op] {
                openModal(QStringLiteral("TfrmCompanyAdminAdmE"), operation(op), QStringLiteral("Empresa"));
            };
        };
        const QString date = QStringLiteral("dd/mm/yyyy");
        DocumentListSpec s = companyListBase(QStringLiteral("frmCompanyAdminAdmn"));
        s.actions = {{.name = "acNuevo",
                         .caption = "Nuevo",
                         .image = "new",
                         .keys = {Qt::Key_Insert},
                         .hint = "Nueva Empresa",
                         .run = editor(0)},
            {.name = "acEditar",
                .caption = "Editar",
                .image = "edit",
                .tag = 1,
                .keys = {Qt::Key_Return, Qt::Key_Enter},
                .hint = "Modificar Datos de Empresa",
                .needs = Needs::Row,
                .run = editor(1)},
            {.name = "acInactivar",
                .caption = "Inactivar Empresa",
                .image = "lock",
                .tag = 2,
                .keys = {Qt::Key_Delete},
                .hint = "Inactivar la Empresa",
                .needs = Needs::Row,
                .states = {"AC"},
                .run = [this] { cambiarEstado(false); },
                .hideWhenOff = true},
            {.name = "acActivar",
                .caption = "Activar Empresa",
                .image = "unlock",
                .hint = "Activar  la Empresa",
                .needs = Needs::Row,
                .states = {"CE"},
                .run = [this] { cambiarEstado(true); },
                .hideWhenOff = true}};
        s.items = {DocBar::separator(), DocBar::button("acNuevo"), DocBar::button("acEditar"), DocBar::separator(),
            DocBar::button("acInactivar"), DocBar::separator(), DocBar::button("acActivar"), DocBar::separator(),
            DocBar::menu("mnHerramientas", "Herramientas", {"acExcel"}, "tools")};
        s.gates = {{"MOD", {"acNuevo"}}, {"EST", {"acInactivar", "acActivar"}}};
        s.columns = {{.field = "EmpresaId", .caption = "Id", .align = Qt::AlignRight | Qt::AlignVCenter},
            {.field = "NumeroNit", .caption = "Identificación"},
            {.field = "NombreEmpr", .caption = "Nombre de la Empresa"}, {.field = "NombreCiudad", .caption = "Ciudad"},
            {.field = "ContratoId", .caption = "Contrato"},
            {.field = "FechaCrea", .caption = "Creación", .format = date},
            {.field = "InicioOper", .caption = "Inicio", .format = date}, {.field = "Dominio"},
            {.field = "Pagina", .caption = "Página Web"}, {.field = "Usuarios", .caption = "# Usr"},
            {.field = "Estado", .caption = "Estado", .valueMap = {{"AC", "Activa"}, {"CE", "Inactiva"}}}};
        s.stateStyles = {{"CE", "stateCE"}};
        s.style = [this](const GridRecord& r, GridColumn*) { return rowStyle(r); };
        s.dblClick = "acEditar";
        s.excel = "Empresas";
        return s;
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmCompanyAdminAdmn);
