#pragma once
// The identity-card reader ("Datos Lector de Códigos de Barra"): a bar-code scanner
// working as a keyboard types the card's fields into this dialog, which shows them and,
// when it goes, writes number, names, gender and birth date into the record its opener
// handed over as the object line "Tercero" (the record is being edited). The opener
// also hands "TipoDoc", the identity document types, which the reader keeps unused.
// A module registers its reader by a table naming the record's fields:
//     const IdCardReaderSpec kRCod{.formClass = "TfrmThirdPartyRegistryRCod",
//                                  .targets = {.genero = "Genero"},
//                                  .keyCode = ScannerKeyTranslator::virtualKey};
//     QUORLA_REGISTER_ID_CARD_READER(kRCod);
#include "framework/formfoundation/devices/IdCardKeyParser.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QPointer>
#include <functional>

class QKeyEvent;
class TClientDataSet;
class TextEdit;

struct IdCardReaderSpec {
    QString formClass{};
    IdCardTargets targets{};
    // A reader closed before any field was read writes the empty boxes too (true) or
    // leaves the record as it was (false).
    bool writeUnread = true;
    // The platform's key-down code of a key press (Shift 16, letters 65-90, digits 48-57).
    std::function<int(const QKeyEvent&)> keyCode{};
};

class IdCardReaderForm : public TfrmBase {
    Q_OBJECT
public:
    explicit IdCardReaderForm(const IdCardReaderSpec& ASpec, QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void doDestroyFrm(StringList& AParams) override;

    // One key-down code of the scanner (16 ends a field).
    void FormKeyDown(int AKey);
    const IdCardKeyParser& reading() const { return FLectura; }

    TextEdit* dbNumeroNit = nullptr;
    TextEdit* dbApellido1 = nullptr;
    TextEdit* dbApellido2 = nullptr;
    TextEdit* dbNombre1 = nullptr;
    TextEdit* dbNombre2 = nullptr;
    TextEdit* dbGeneroFM = nullptr;
    TextEdit* Nacimiento = nullptr;
    TextEdit* TipoSangre = nullptr;   // on the card's layout, never filled

protected:
    bool event(QEvent* e) override;
    void DoClose(TCloseAction& Action) override;

private:
    void mostrar();
    void entregar();

    IdCardReaderSpec FSpec;
    QPointer<TClientDataSet> FTipoDoc;
    QPointer<TClientDataSet> FTercero;
    IdCardKeyParser FLectura;
    bool FEntregado = false;
};

// Registers a reader under its table's formClass (the table must outlive the program).
struct IdCardReaderRegistrar {
    explicit IdCardReaderRegistrar(const IdCardReaderSpec& ASpec);
};

#define QUORLA_REGISTER_ID_CARD_READER(table) static const IdCardReaderRegistrar quorlaIdCardReader_##table(table)
