// The search of the SQL console ("Buscar Registros"): registration dates and the
// statements' state. The console keeps the dialog, so it shows the last values again.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/DateTimeUtil.h"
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

class TfrmModuleCatalogFSql : public TfrmBase {
public:
    explicit TfrmModuleCatalogFSql(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmModuleCatalogFSql"));
        setCaption(QStringLiteral("Buscar Registros"));
        auto* v = new QVBoxLayout(this);
        auto* pages = new PageControl(this, QStringLiteral("pcDatos"));
        v->addWidget(pages, 1);
        TabSheet* sheet = pages->addSheet(QStringLiteral("tsDatos"), QStringLiteral(" Buscar Registros "));
        auto* grid = new QGridLayout(sheet);
        const auto label = [&](const QString& text, QWidget* buddy, int row) {
            auto* l = new QLabel(text, sheet);
            l->setBuddy(buddy);
            grid->addWidget(l, row, 0);
            grid->addWidget(buddy, row, 1);
        };
        edFechaIni = new DateEdit(sheet, QStringLiteral("edFechaIni"));
        label(QStringLiteral("Fecha Inicial :"), edFechaIni, 0);
        edFechaFin = new DateEdit(sheet, QStringLiteral("edFechaFin"));
        label(QStringLiteral("Fecha Final :"), edFechaFin, 1);
        cbEstado = new ImageComboBox(sheet, QStringLiteral("cbEstado"));
        cbEstado->Items().Add(QStringLiteral("Todos los Registros"), QStringLiteral("TD"));
        cbEstado->Items().Add(QStringLiteral("Pendientes de Aprobar"), QStringLiteral("CA"));
        cbEstado->Items().Add(QStringLiteral("Aprobados para Ejecutar"), QStringLiteral("AC"));
        cbEstado->Items().Add(QStringLiteral("Registros Ejecutados"), QStringLiteral("CE"));
        label(QStringLiteral("Estado :"), cbEstado, 2);
        grid->setColumnStretch(2, 1);
        grid->setRowStretch(3, 1);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        setFocusCtl(edFechaIni);
        resize(420, 200);
    }

    void doCreateForm(StringList&) override
    {
        edFechaFin->setDate(naive::today().addDays(1));
        edFechaIni->setDate(naive::today().addDays(-29));
        cbEstado->setItemIndex(0);
        if (TdmBase* dm = dmData())
            cbEstado->setImages(dm->ilImages);
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        putSearchCriteria(*this,
            {{"FECHAINI", edFechaIni, SearchCriterion::Date}, {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
        Close(mrOk);
    }

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    ImageComboBox* cbEstado = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmModuleCatalogFSql);
