// The lines of a purchase invoice ("Detalles de la Compra"), for the asset editor to take
// its purchase data from one of them: the invoice, supplier and date of the line shown
// above the grid; Accept (or Enter in the grid) hands the lines back positioned on the
// chosen one.
#include "assets/fixedassets/dmFixedAssetsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class TfrmFixedAssetsComp : public TfrmBase {
public:
    explicit TfrmFixedAssetsComp(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmFixedAssetsComp"));
        setCaption(QStringLiteral("Detalles de la Compra"));
        auto* v = new QVBoxLayout(this);
        dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
        auto* cabeza = new QGridLayout;
        const struct {
            const char* name;
            const char* label;
            const char* field;
            bool fecha;
        } linea[] = {{"edCompra", "Factura de Compra :", "Compra", false},
                     {"edNombreTerc", "Nombre Proveedor :", "NombreTerc", false},
                     {"edNumeroNit", "Nit Proveedor :", "NumeroNit", false},
                     {"edFechaCompra", "Fecha de Compra :", "FechaCompra", true}};
        int row = 0;
        for (const auto& l : linea) {
            QWidget* w = nullptr;
            if (l.fecha) {
                auto* d = new DateEdit(this, QLatin1String(l.name));
                d->setDataBinding(dsDetalle, QLatin1String(l.field));
                w = d;
            } else {
                auto* t = new TextEdit(this, QLatin1String(l.name));
                t->setDataBinding(dsDetalle, QLatin1String(l.field));
                w = t;
            }
            w->setEnabled(false);
            auto* label = new QLabel(QString::fromUtf8(l.label), this);
            label->setBuddy(w);
            cabeza->addWidget(label, row, 0);
            cabeza->addWidget(w, row++, 1);
        }
        cabeza->setColumnStretch(1, 1);
        v->addLayout(cabeza);
        tvDetalle = new GridView(this, QStringLiteral("tvDetalle"));
        addSpecColumns(*tvDetalle,
                       {{.field = "CodigoProd", .caption = "Código Artículo", .width = 110},
                        {.field = "NombreProd", .caption = "Descripción", .width = 300},
                        {.field = "ValorCompra", .caption = "Precio de Compra", .format = ",0.00;-,0.00"}},
                       QStringLiteral("tvDetalle"));
        tvDetalle->OnKeyPress = [this](QKeyEvent* key) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                guarded([this] { btAceptarClick(); });
        };
        v->addWidget(tvDetalle, 1);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"));
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        setFocusCtl(tvDetalle);
        resize(620, 380);
    }

    ~TfrmFixedAssetsComp() override { tvDetalle->setDataSource(nullptr); }

    void doCreateForm(StringList& AParams) override
    {
        setGridParams(tvDetalle);
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        dmLocal = new TdmFixedAssets(this);
        dmLocal->setConexion(*dm);
        bool ok = false;
        int documento = AParams.values(QStringLiteral("Documento")).trimmed().toInt(&ok);
        if (!ok)
            documento = 0;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDetallesCompra"), QStringLiteral("TActivoFijo"));
            call->AddParam(QStringLiteral("TipoDocId"), AParams.values(QStringLiteral("TipoDocId")));
            call->AddParam(QStringLiteral("Documento"), documento);
            call->getDataSet(dmLocal->tbDetalle, dmLocal->tbDetalleFld, QStringLiteral("result"), true, true);
        }
        // A reply without lines offers none to choose.
        if (dmLocal->tbDetalle->Active())
            dmLocal->tbDetalle->First();
        dsDetalle->SetDataSet(dmLocal->tbDetalle);
        tvDetalle->setDataSource(dsDetalle);
    }

    void btAceptarClick()
    {
        TClientDataSet* lineas = dmLocal ? dmLocal->tbDetalle : nullptr;
        if (!lineas || !lineas->Active() || lineas->IsEmpty())
            return;
        AddResultParam(QStringLiteral("Compra"), lineas, true);
        Close(mrOk);
    }

    TdmFixedAssets* dmLocal = nullptr;
    TDataSource* dsDetalle = nullptr;
    GridView* tvDetalle = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmFixedAssetsComp);
