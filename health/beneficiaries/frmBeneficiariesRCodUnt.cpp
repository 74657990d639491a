// The identity-card reader of the patient register: the card's reading goes into the
// beneficiary record being created (the gender into "SexoMF"); a reader closed before
// any field was read leaves the record as it was.
#include "framework/formfoundation/devices/IdCardReaderForm.h"
#include "platform/devices/ScannerKeyTranslator.h"

namespace {

const IdCardReaderSpec kBeneficiariesRCod{
    .formClass = QStringLiteral("TfrmBeneficiariesRCod"),
    .targets = {.genero = QStringLiteral("SexoMF")},
    .writeUnread = false,
    .keyCode = ScannerKeyTranslator::virtualKey,
};

} // namespace

QUORLA_REGISTER_ID_CARD_READER(kBeneficiariesRCod);
