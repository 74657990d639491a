// "Recibos de Caja": the cash receipts with balance of the insurer and the patient that
// can pay an invoice; the chosen one goes back as the receipts dataset on its row. A new
// receipt is made in the treasury's receipt editor and the list then shows it.
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "health/healthinvoices/HealthDocumentPick.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QPointer>
#include <QToolButton>

class TfrmHealthInvoicesRecc : public HealthDocumentPick {
public:
    explicit TfrmHealthInvoicesRecc(QObject* AOwner = nullptr)
        : HealthDocumentPick(QStringLiteral("frmHealthInvoicesRecc"), QStringLiteral("Recibos de Caja"), AOwner)
    {
        acNuevo = acManager->addAction(QStringLiteral("acNuevo"), QStringLiteral("Nuevo"), this);
        acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
        acNuevo->setTag(0);
        acNuevo->setExecuteHandler([this](Action& a) { nuevo(a.Tag()); });
        tbMenu->addActionButton(acNuevo)->setObjectName(QStringLiteral("btNuevo"));
    }

    void doCreateForm(StringList& AParams) override
    {
        prepare();
        FFilter.cuentasId = AParams.values(QStringLiteral("CuentaId")).trimmed();
        FFilter.tipoCtaId = int(HealthDocumentPickLines::number(AParams, "TipoCtaId", 3));
        FFilter.numeroNit = AParams.values(QStringLiteral("NumeroNit")).trimmed();
        FFilter.withHistoria = true;
        FFilter.historiaId = int(HealthDocumentPickLines::number(AParams, "HistoriaId"));
        FNombreTerc = AParams.values(QStringLiteral("NombreTerc"));
        FTerceroId = int(HealthDocumentPickLines::number(AParams, "TerceroId"));
        FDescripcion = AParams.values(QStringLiteral("Descripcion"));
        // The company row the receipt editor is given.
        if (TClientDataSet* empresa = getClientDataSet(AParams, QStringLiteral("Empresa"));
            empresa && empresa->Active()) {
            empresa->First();
            CopyClientDataSet(empresa, dmLocal->tbEmpresa, true, nullptr, 1);
        }
        load(FFilter);
    }

protected:
    void select() override
    {
        AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(documentos()), true);
        setModalResult(mrOk);
    }

private:
    void nuevo(int ATag)
    {
        StringList p;
        p.add(QStringLiteral("Operacion=%1").arg(ATag));
        p.add(QStringLiteral("Alcance=RC"));
        p.add(QStringLiteral("TerceroId=%1").arg(FTerceroId));
        p.add(QStringLiteral("NumeroNit=") + FFilter.numeroNit);
        p.add(QStringLiteral("NombreTerc=") + FNombreTerc);
        p.add(QStringLiteral("HistoriaId=%1").arg(FFilter.historiaId));
        p.add(QStringLiteral("Descripcion=") + FDescripcion);
        p.addObject(QStringLiteral("Empresa"), dmLocal->tbEmpresa);
        QPointer<TfrmHealthInvoicesRecc> self(this);
        if (TfrmBase* f = CreateNewForm(QStringLiteral("TREASURYDOCUMENTS.BPL"), QStringLiteral("TfrmTreasuryDocumentsSdCa"),
                                        &p, [self](QObject*, StringList& r) {
                                            if (self)
                                                self->reciboFinish(r);
                                        }))
            f->showModal();
    }

    // The receipt saved: the list asked again (the grid held meanwhile) and the new
    // receipt focused. An error leaves the rows the list had.
    void reciboFinish(StringList& AResults)
    {
        TClientDataSet* nuevo = getClientDataSet(AResults, QStringLiteral("Documento"));
        QString tipo;
        qint64 documento = 0;
        if (nuevo && nuevo->Active() && !nuevo->IsEmpty()) {
            if (const TField* f = nuevo->FindField(QStringLiteral("TipoDocId")))
                tipo = f->AsString();
            if (const TField* f = nuevo->FindField(QStringLiteral("Documento")))
                documento = f->AsLargeInt();
        }
        // What the list shows now, whole, and the row the user was on.
        TClientDataSet saved;
        TClientDataSet* docs = documentos();
        QString tipoActual;
        qint64 documentoActual = 0;
        if (docs->Active()) {
            if (!docs->IsEmpty()) {
                tipoActual = docs->FieldByName(QStringLiteral("TipoDocId"))->AsString();
                documentoActual = docs->FieldByName(QStringLiteral("Documento"))->AsLargeInt();
            }
            docs->First();
            CopyClientDataSet(docs, &saved, true);
        }
        tvDocumentos->setUpdatesEnabled(false);
        try {
            load(FFilter);
            if (nuevo)
                locate(tipo, documento);
        } catch (const std::exception& e) {
            if (saved.Active()) {
                docs->Close();
                saved.First();
                CopyClientDataSet(&saved, docs, true);
                locate(tipoActual, documentoActual);
            }
            tvDocumentos->setUpdatesEnabled(true);
            ShowMessage(QString::fromUtf8(e.what()));
            return;
        }
        tvDocumentos->setUpdatesEnabled(true);
    }

    Action* acNuevo = nullptr;
    Filter FFilter;
    QString FNombreTerc;
    int FTerceroId = 0;
    QString FDescripcion;
};

QUORLA_REGISTER_FORM(TfrmHealthInvoicesRecc);
