#include "inventory/productcatalog/frmProductCatalogFindUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "inventory/common/InventoryChecks.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QLabel>

namespace {

ImageComboBox* imageCombo(QWidget* parent, const char* name, std::initializer_list<std::pair<const char*, const char*>> items)
{
    auto* combo = new ImageComboBox(parent, QLatin1String(name));
    for (const auto& [value, text] : items)
        combo->Items().Add(QString::fromUtf8(text), QLatin1String(value));
    combo->setItemIndex(0);
    return combo;
}

} // namespace

TfrmProductCatalogFind::TfrmProductCatalogFind(QObject* AOwner)
    : ProductSearchForm(AOwner, QStringLiteral("frmProductCatalogFind"))
{
    QGridLayout* g = grid();
    edCodigo = addText(QStringLiteral("&Código :"), QStringLiteral("edCodigo"), 15, 0);
    g->removeWidget(edCodigo);
    g->addWidget(edCodigo, 0, 1);
    // The kind of record stands beside the code (health variant only).
    lbTipoRegId = new QLabel(QStringLiteral("Tipo :"), page());
    lbTipoRegId->setObjectName(QStringLiteral("lbTipoRegId"));
    dbTipoRegId = imageCombo(page(), "dbTipoRegId",
                             {{"N", "Todos los Registros"}, {"M", "Medicamentos"}, {"T", "Materiales"},
                              {"C", "Procedimientos"}, {"Q", "Acto Quirúrjico"}, {"X", "Conceptuales"}});
    lbTipoRegId->setBuddy(dbTipoRegId);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(lbTipoRegId);
    tipo->addWidget(dbTipoRegId, 1);
    g->addLayout(tipo, 0, 2);
    edNombre1 = addText(QStringLiteral("&Nombre  :"), QStringLiteral("edNombre1"), 30, 1);
    dbFamilia = addLookup(QStringLiteral("&Familia :"), QStringLiteral("dbFamilia"), lbNombreFam,
                          QStringLiteral("lbNombreFam"), 2);
    dbGrupoId = addLookup(QStringLiteral("Grupo :"), QStringLiteral("dbGrupoId"), lbNombreGrp,
                          QStringLiteral("lbNombreGrp"), 3);
    edTerceroId = addLookup(QString::fromUtf8("&Últ. Proveedor :"), QStringLiteral("edTerceroId"), lbNombreTerc,
                            QStringLiteral("lbNombreTerc"), 4);
    addRegistros(5);
    cbEstado = imageCombo(page(), "cbEstado",
                          {{"TD", "Todos los Productos"}, {"AC", "Productos Activos"}, {"SU", "Productos Bloqueados"}});
    auto* estado = new QLabel(QStringLiteral("&Estado :"), page());
    estado->setBuddy(cbEstado);
    estado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(estado, 6, 0);
    g->addWidget(cbEstado, 6, 1);
    g->setRowStretch(6, 0);
    g->setRowStretch(7, 1);
    setTabOrder(edCodigo, dbTipoRegId);
    setTabOrder(dbTipoRegId, edNombre1);
    setTabOrder(edNombre1, dbFamilia);
    setTabOrder(dbFamilia, dbGrupoId);
    setTabOrder(dbGrupoId, edTerceroId);
    setTabOrder(edTerceroId, edRegistros);
    setTabOrder(edRegistros, cbEstado);
    setFocusCtl(edNombre1);
}

void TfrmProductCatalogFind::doCreateForm(StringList& AParams)
{
    createDataModule();
    if (TdmBase* dm = dmData()) {
        dbTipoRegId->setImages(dm->ilImages);
        cbEstado->setImages(dm->ilImages);
    }
    lbNombreFam->clear();
    lbNombreGrp->clear();
    lbNombreTerc->clear();
    FModuloId = AParams.values(QStringLiteral("MODULO"));
    FFindCont->BuscarFamilia(dbFamilia);
    FFindCont->BuscarGrupoProd(dbGrupoId);
    FFindCont->BuscarTercero(edTerceroId, QString());
    CodeCheck familia = familyCheck(QStringLiteral("dbFamilia"));
    familia.labelObject = QStringLiteral("lbNombreFam");
    familia.labelField = QStringLiteral("NombreFam");
    bindCheck(dbFamilia, familia, lbNombreFam, false);
    CodeCheck grupo = productGroupCheck(QStringLiteral("dbGrupoId"));
    grupo.labelObject = QStringLiteral("lbNombreGrp");
    grupo.labelField = QStringLiteral("NombreGrp");
    bindCheck(dbGrupoId, grupo, lbNombreGrp, false);
    CodeCheck tercero = thirdPartyCheck(QStringLiteral("edTerceroId"));
    tercero.tagField = QStringLiteral("TerceroId");
    tercero.labelObject = QStringLiteral("lbNombreTerc");
    tercero.labelField = QStringLiteral("NombreTerc");
    bindCheck(edTerceroId, tercero, lbNombreTerc, true);
    activate();
}

void TfrmProductCatalogFind::formShow()
{
    const bool salud = FModuloId == QLatin1String("SALUD");
    lbTipoRegId->setVisible(salud);
    dbTipoRegId->setVisible(salud);
}

void TfrmProductCatalogFind::addCriteria()
{
    AddResultParam(QStringLiteral("CODIGOPROD"), edCodigo->text().trimmed());
    AddResultParam(QStringLiteral("NOMBRE1"), edNombre1->text().trimmed());
    AddResultParam(QStringLiteral("FAMILIAID"), QString::number(dbFamilia->Tag()));
    AddResultParam(QStringLiteral("GRUPOID"), QString::number(dbGrupoId->Tag()));
    // The count as the box shows it, rounded: a worked-out 2.6 asks for 3 rows.
    AddResultParam(QStringLiteral("REGISTROS"),
                   searchCriterionValue({"REGISTROS", edRegistros, SearchCriterion::Number, SearchCriterion::Always}));
    AddResultParam(QStringLiteral("PROVEEDOR"), QString::number(edTerceroId->Tag()));
    if (cbEstado->ItemIndex() > 0)
        AddResultParam(QStringLiteral("ESTADO"), cbEstado->editValue().toString());
    // Only the health variant searches by kind of record.
    if (FModuloId == QLatin1String("SALUD") && dbTipoRegId->ItemIndex() > 0)
        AddResultParam(QStringLiteral("TIPOREGID"), dbTipoRegId->editValue().toString());
}

QUORLA_REGISTER_FORM(TfrmProductCatalogFind);
