#include "inventory/pricelists/frmPriceListsFndIUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPriceListsFndI::TfrmPriceListsFndI(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPriceListsFndI"));
    setCaption(QStringLiteral("Buscar Productos / Servicios"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcDatos"));
    v->addWidget(pages, 1);
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsDatos"), QStringLiteral(" Buscar Productos / Servicios "));
    auto* grid = new QGridLayout(sheet);
    int row = 0;
    const auto label = [&](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, sheet);
        l->setBuddy(buddy);
        grid->addWidget(l, row, 0);
        grid->addWidget(buddy, row++, 1);
    };
    // The texts fit the item filter's fields.
    const auto upper = [sheet](const char* name, int size) {
        auto* e = new TextEdit(sheet, QLatin1String(name));
        e->setCharCase(TEditCharCase::ecUpperCase);
        e->setMaxLength(size);
        return e;
    };
    edCodigoTar = upper("edCodigoTar", 20);
    label(QStringLiteral("Código &Tarifa :"), edCodigoTar);
    edCodigoProd = upper("edCodigoProd", 20);
    label(QStringLiteral("&Producto / Servicio :"), edCodigoProd);
    edNombreProd = upper("edNombreProd", 120);
    label(QStringLiteral("&Descripción :"), edNombreProd);
    // A calculator box of whole numbers, shown as "0" at first.
    edRegistros = new CalcEdit(sheet, QStringLiteral("edRegistros"));
    edRegistros->setDecimals(0);
    edRegistros->setDisplayFormat(QStringLiteral("0"));
    edRegistros->setValue(0);
    label(QStringLiteral("Registros :"), edRegistros);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    setFocusCtl(edCodigoTar);
    resize(460, 220);
}

void TfrmPriceListsFndI::btBuscarClick()
{
    VerificarOnExits();
    putSearchCriteria(*this, {{"CODIGOTAR", edCodigoTar, SearchCriterion::Text},
                              {"CODIGOPROD", edCodigoProd, SearchCriterion::Text},
                              {"NOMBREPROD", edNombreProd, SearchCriterion::Text},
                              {"REGISTROS", edRegistros, SearchCriterion::Number}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPriceListsFndI);
