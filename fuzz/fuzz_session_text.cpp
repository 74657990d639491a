// The procedure session texts over hostile text: the caregiver's JSON (or dash form) and
// the nursing "annotation-shift" read, summarised and written again. A session read as
// JSON must read back equal from what it is written as; anything else is a fault.
#include "fuzz/FuzzSupport.h"
#include "health/formengine/procedure/SessionCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(inputBytes(data, size));
    using namespace SessionCodec;
    CaregiverSession s = decodeCaregiver(text);
    (void)caregiverSummary(s);
    s.json = true;
    const QString once = encodeCaregiver(s);
    // Past the size read as JSON a text reads as the dash form: nothing to compare.
    if (once.toUtf8().size() <= kCaregiverJsonLimit) {
        const CaregiverSession back = decodeCaregiver(once);
        if (!back.json || back.values != s.values || encodeCaregiver(back) != once)
            __builtin_trap();
    }
    const NursingSession n = decodeNursing(text);
    if (decodeNursing(encodeNursing(n.annotation, n.shift)).annotation != n.annotation)
        __builtin_trap();
    return 0;
}
