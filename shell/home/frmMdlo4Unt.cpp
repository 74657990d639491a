#include "shell/home/frmMdlo4Unt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

QUORLA_REGISTER_FORM(TfrmMdlo4);

using namespace FormHelpers;

TfrmMdlo4::TfrmMdlo4(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMdlo4"));
    setCaption(QStringLiteral("Gestión Salud"));
    tbParamsMdl = new TClientDataSet(QStringLiteral("tbParamsMdl"), this);
    tbParamsMdl->FieldDefs().Add(QStringLiteral("NombrePrm"), ftString, 120);
    tbParamsMdl->FieldDefs().Add(QStringLiteral("ValorNom"), ftString, 120);
    tbParamsMdl->CreateDataSet();
    dsParamsMdl = new TDataSource(this);
    dsParamsMdl->SetDataSet(tbParamsMdl);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    auto* header = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Puesto de Trabajo"), this);
    titulo->setObjectName(QStringLiteral("lbPuesto"));
    QFont bold = titulo->font();
    bold.setBold(true);
    titulo->setFont(bold);
    header->addWidget(titulo);
    lkModificar = new LinkLabel(QStringLiteral("(Modificar parámetros)"), this, QStringLiteral("lkModificar"));
    lkModificar->OnClick = [this] { guarded([this] { lkModificarClick(); }); };
    header->addWidget(lkModificar);
    header->addStretch(1);
    v->addLayout(header);
    tvParams = new GridView(this, QStringLiteral("tvParams"));
    tvParams->addColumn(QStringLiteral("tvParamsNombrePrm"), QStringLiteral("NombrePrm"), QString(), 90);
    tvParams->addColumn(QStringLiteral("tvParamsValorNom"), QStringLiteral("ValorNom"), QString(), 260);
    tvParams->header()->hide();
    tvParams->setRootIsDecorated(false);
    tvParams->setDataSource(dsParamsMdl);
    v->addWidget(tvParams, 1);
}

void TfrmMdlo4::doCreateForm(StringList& AParams) { doUpdateForm(AParams); }

void TfrmMdlo4::doUpdateForm(StringList&) { mostrarParametros(); }

void TfrmMdlo4::mostrarParametros()
{
    TClientDataSet* prm = dmData() ? dmData()->tbSessionPrm : nullptr;
    tbParamsMdl->DisableControls();
    auto enable = ScopeExit([this] { tbParamsMdl->EnableControls(); });
    tbParamsMdl->EmptyDataSet();
    struct Row {
        const char* caption;
        const char* field;
    };
    static const Row rows[] = {
        {"Sede :", "NombreSede"}, {"Servicio :", "TipoSerId"}, {"Area :", "NombreUbc"}, {"Vista :", "PerfilSld"}};
    for (const Row& r : rows)
        tbParamsMdl->AppendRecord({QString::fromUtf8(r.caption), fieldText(prm, QString::fromLatin1(r.field))});
    tbParamsMdl->First();
}

void TfrmMdlo4::lkModificarClick()
{
    StringList params;
    showModalForm(*this, QStringLiteral("HOME.BPL"), QStringLiteral("TfrmParm"), params, [this](StringList& results) {
        TClientDataSet* nuevos = getClientDataSet(results, QStringLiteral("Params"));
        TdmBase* dm = dmData();
        if (!dm)
            return;
        // Without the server's row the session keeps the one it had: the period, the branch
        // and the rest of it are never lost to an empty answer.
        if (!nuevos || !nuevos->Active() || nuevos->IsEmpty()) {
            mostrarParametros();
            throw AppError(QStringLiteral("El servidor no devolvió los parámetros de la sesión con el puesto de "
                                          "trabajo; la sesión conserva los que tenía."));
        }
        CopyClientDataSet(nuevos, dm->tbSessionPrm, true);
        mostrarParametros();
    });
}
