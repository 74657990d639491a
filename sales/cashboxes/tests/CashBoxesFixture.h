#pragma once
// What the form tests of the CashBoxes module start from: the module fixture over
// "CASHBOXES.BPL", this computer named CAJA1, a session on prefix 3 ("FV"), the clock on
// 05/03/2024, and the box rows the server sends.
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/system/SystemInfo.h"
#include "testing/moduletest/ModuleFixture.h"

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace cashboxes {

namespace fd = formdriver;
using formdriver::Reply;

inline TClientDataSet* table(QObject* form, const char* name)
{
    return fd::find<TClientDataSet>(form, QString::fromLatin1(name));
}

inline const QStringList kCajaCols{"CajaId:I", "FechaApr:D", "PrefijoId:I", "CodigoPre:S10", "CajeroId:I", "CodigoUsr:S20",
                                   "NombreUsr", "PuestoPC:S40", "MontoIni:C", "Descripcion", "Estado:S2", "MontoArq:C",
                                   "CodigoSede:S10", "NombreSede"};
inline QVariantList caja(int id, const char* estado, double montoArq = 0)
{
    return {id, naive::dateTime(QDate(2024, 3, 1)), 3, "FV", 7, "CAJ1", "CAJERO PRINCIPAL", "CAJA1", 150000,
            "TURNO MAÑANA", estado, montoArq, "S01", "NORTE"};
}

inline const QStringList kMovCols{"TipoDocId:S4", "Documento:I", "FechaDoc:D", "Descripcion", "Debito:C", "Credito:C",
                                  "TipoCtaId:I", "FormaPagId:I", "NombrePago", "RegistroId:I", "TipoDocAf:S4",
                                  "DocumentoAf:I", "CajaId:I"};
inline QVariantList mov(const char* tipo, int documento, int dia, double debito, double credito, int tipoCta, int forma,
                        const char* pago, int registro, const char* tipoAf = "", int documentoAf = 0)
{
    return {tipo, documento, naive::dateTime(QDate(2024, 3, dia)), "VENTA", debito, credito, tipoCta, forma, pago, registro,
            tipoAf, documentoAf, 12};
}

inline const QStringList kArqueoCols{"NombrePago", "ValorUnd:C", "Cantidad:C", "SubTotal:C", "FormaPagId:I", "Orden:I"};

class CashBoxesFixture : public moduletest::ModuleFixture {
protected:
    CashBoxesFixture() : ModuleFixture(QStringLiteral("CASHBOXES.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        SystemInfo::setComputerName(QStringLiteral("CAJA1"));
        sessionUser(7);
        session(0);
    }

    void TearDown() override
    {
        ModuleFixture::TearDown();
        SystemInfo::setComputerName(QString());
    }

    // The session parameters of this workstation (prefix 3 "FV"; the site when given).
    void session(int sedeId)
    {
        TClientDataSet* prm = dm->tbSessionPrm;
        prm->Close();
        prm->FieldDefs().Clear();
        prm->FieldDefs().Add(QStringLiteral("PrefijoId"), ftInteger);
        prm->FieldDefs().Add(QStringLiteral("CodigoPre"), ftString, 10);
        prm->FieldDefs().Add(QStringLiteral("SedeId"), ftInteger);
        prm->FieldDefs().Add(QStringLiteral("CodigoSede"), ftString, 10);
        prm->FieldDefs().Add(QStringLiteral("NombreSede"), ftString, 60);
        prm->CreateDataSet();
        prm->AppendRecord({3, "FV", sedeId, sedeId ? "S04" : "", sedeId ? "SEDE SUR" : ""});
    }

    // Creates the dialog as a form of the module does (CreateNewForm with the lines and a
    // finish callback), runs fn once it shows modally and returns its modal result;
    // `finished` tells whether the opener's callback ran, `results` what it received.
    int dialog(const QString& className, const QStringList& lines, std::function<void(TfrmBase&)> fn)
    {
        finished = false;
        results.clear();
        onModal(className, std::move(fn));
        StringList params;
        for (const QString& l : lines)
            params.add(l);
        TfrmBase* form = shell->createForm(library, className, &params,
                                          [this](QObject*, StringList& r) {
                                              finished = true;
                                              results = r.toStringList();
                                          },
                                          nullptr);
        return form ? form->showModal() : -1;
    }
    bool finished = false;
    QStringList results;

    // Answers a method with an exception whose text is X.
    void fails(const QString& classMethod, const QString& text)
    {
        server.on(classMethod, StandInReply::exception(text));
    }

    ManualClock clock{naive::dateTime(QDate(2024, 3, 5), QTime(10, 30))};
    ScopedClock scopedClock{clock};
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

} // namespace cashboxes
