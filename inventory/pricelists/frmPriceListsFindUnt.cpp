#include "inventory/pricelists/frmPriceListsFindUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "inventory/pricelists/dmPriceListsUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const PriceListsFindTexts kFindListas{"frmPriceListsFind",
                                  "Buscar Listas de Precios",
                                  " Buscar Listas de Precios ",
                                  "&Estado de la Lista :",
                                  {"Todas las Listas de Precios", "Listas de Precios Vigentes", "Listas de Precios Anuladas"},
                                  "AN",
                                  "&Lista Número :"};
const PriceListsFindTexts kFindPromociones{
    "frmPriceListsFinP",
    "Buscar Promociones",
    " Buscar Promociones",
    "&Estado :",
    {"Todas las Promociones", "Listas de Promociones Vigentes", "Listas de Promociones Bloqueadas"},
    "SU",
    "&Promoción :"};

} // namespace

TfrmPriceListsFind::TfrmPriceListsFind(QObject* AOwner) : TfrmBase(AOwner)
{
    build(kFindListas);
}

TfrmPriceListsFind::TfrmPriceListsFind(const PriceListsFindTexts& ATexts, QObject* AOwner) : TfrmBase(AOwner)
{
    build(ATexts);
}

void TfrmPriceListsFind::build(const PriceListsFindTexts& t)
{
    setObjectName(QLatin1String(t.objectName));
    setCaption(QString::fromUtf8(t.caption));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcDatos"));
    v->addWidget(pages, 1);
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsDatos"), QString::fromUtf8(t.page));
    auto* grid = new QGridLayout(sheet);
    const auto label = [&](const QString& text, QWidget* buddy, int row) {
        auto* l = new QLabel(text, sheet);
        l->setBuddy(buddy);
        grid->addWidget(l, row, 0);
        grid->addWidget(buddy, row, 1);
    };
    edFechaIni = new DateEdit(sheet, QStringLiteral("edFechaIni"));
    label(QStringLiteral("Fecha &Inicial :"), edFechaIni, 0);
    edFechaFin = new DateEdit(sheet, QStringLiteral("edFechaFin"));
    label(QStringLiteral("Fecha &Final :"), edFechaFin, 1);
    cbEstado = new ImageComboBox(sheet, QStringLiteral("cbEstado"));
    cbEstado->Items().Add(QString::fromUtf8(t.states[0]), QStringLiteral("TD"));
    cbEstado->Items().Add(QString::fromUtf8(t.states[1]), QStringLiteral("AC"));
    cbEstado->Items().Add(QString::fromUtf8(t.states[2]), QLatin1String(t.otherState));
    label(QString::fromUtf8(t.stateLabel), cbEstado, 2);
    edCodigoLst = new TextEdit(sheet, QStringLiteral("edCodigoLst"));
    edCodigoLst->setCharCase(TEditCharCase::ecUpperCase);
    edCodigoLst->setMaxLength(20);   // the size of CodigoLst in the search criteria
    label(QString::fromUtf8(t.codeLabel), edCodigoLst, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    setFocusCtl(edFechaIni);
    resize(420, 220);
}

void TfrmPriceListsFind::doCreateForm(StringList&)
{
    cbEstado->setItemIndex(1);
    edFechaIni->setDate(naive::today().addDays(-1));
    dmLocal = new TdmPriceLists(this);
    if (TdmBase* dm = dmData()) {
        dmLocal->setConexion(*dm, true);
        cbEstado->setImages(dm->ilImages);
    }
}

void TfrmPriceListsFind::btBuscarClick()
{
    VerificarOnExits();
    putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"CODIGOLST", edCodigoLst, SearchCriterion::Text},
                              {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
    Close(mrOk);
}

TfrmPriceListsFinP::TfrmPriceListsFinP(QObject* AOwner) : TfrmPriceListsFind(kFindPromociones, AOwner) {}

QUORLA_REGISTER_FORM(TfrmPriceListsFind);
QUORLA_REGISTER_FORM(TfrmPriceListsFinP);
