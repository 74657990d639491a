// "Buscar Registro": the criteria of the online store's orders: a period (yesterday to
// today at first) and a state. It hands them back as result lines ("FECHAINI=",
// "FECHAFIN=" for a date held, "ESTADO=" unless every order is asked); the list keeps
// the dialog, so the last choices show again next time. It asks the server nothing.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

class TfrmProductCatalogSFaF : public TfrmBase {
public:
    explicit TfrmProductCatalogSFaF(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmProductCatalogSFaF"));
        setCaption(QStringLiteral("Buscar Registro"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 8, 8, 8);
        auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
        TabSheet* page = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar Registro "));
        auto* grid = new QGridLayout(page);
        const auto label = [page](const char* text, QWidget* box) {
            auto* l = new QLabel(QString::fromUtf8(text), page);
            l->setBuddy(box);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return l;
        };
        edFechaIni = new DateEdit(page, QStringLiteral("edFechaIni"));
        edFechaFin = new DateEdit(page, QStringLiteral("edFechaFin"));
        grid->addWidget(label("Fecha Inicial :", edFechaIni), 0, 0);
        grid->addWidget(edFechaIni, 0, 1);
        grid->addWidget(label("Fecha Final :", edFechaFin), 0, 2);
        grid->addWidget(edFechaFin, 0, 3);
        cbEstado = new ImageComboBox(page, QStringLiteral("cbEstado"));
        const char* const estados[][2] = {{"TD", "Todos los Pedidos"},
                                          {"AC", "Pedidos pendientes de Cargar"},
                                          {"CE", "Pedidos cargados"},
                                          {"AN", "Pedidos con error al cargar"}};
        for (const auto& e : estados)
            cbEstado->Items().Add(QString::fromUtf8(e[1]), QString::fromLatin1(e[0]));
        cbEstado->setCurrentIndex(0);
        grid->addWidget(label("&Estado :", cbEstado), 1, 0);
        grid->addWidget(cbEstado, 1, 1, 1, 3);
        grid->setRowStretch(2, 1);
        row->addWidget(pages, 1);

        auto* buttons = new QVBoxLayout;
        btAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
        btAceptar->setObjectName(QStringLiteral("btAceptar"));
        btAceptar->setDefault(true);
        btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
        btCancelar->setObjectName(QStringLiteral("btCancelar"));
        btCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
        buttons->addWidget(btAceptar);
        buttons->addWidget(btCancelar);
        buttons->addStretch(1);
        row->addLayout(buttons);
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        connect(btCancelar, &QPushButton::clicked, this, [this] { Close(mrCancel); });
        resize(480, 150);
    }

    void doCreateForm(StringList&) override
    {
        dmLocal = new TdmProductCatalog(this);
        if (TdmBase* dm = dmData())
            dmLocal->setConexion(*dm, true);
        const QDateTime hoy = naive::today();
        edFechaIni->setDate(hoy.addDays(-1));
        edFechaFin->setDate(hoy);
    }

    void btAceptarClick()
    {
        Results().clear();
        VerificarOnExits(focusWidget());
        putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
                                  {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                                  {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
        Close(mrOk);
    }

protected:
    void showEvent(QShowEvent* AEvent) override
    {
        TfrmBase::showEvent(AEvent);
        edFechaIni->setFocus();
    }

private:
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    ImageComboBox* cbEstado = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    TdmProductCatalog* dmLocal = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProductCatalogSFaF);
