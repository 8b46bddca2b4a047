/*
 * Acts on the control it is handed and leaves the database choice and the logo window to ZYQSYST.
 */
#include "FrameHandlers.h"

#include "frame/Zyqsyst.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TRxClock.h"

void switchClockFace(TRxClock& clock) {
    clock.setShowMode(clock.ShowMode() == scDigital ? scAnalog : scDigital);
}

void chooseDatabase(TLabel& databaseName) {
    zyq::AFFCHOIX();
    databaseName.setCaption(zyq::NOMBASE());
}

void showLogo() {
    zyq::AFFILOGO();
}
