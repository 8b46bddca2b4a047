#pragma once

// The handlers both programs share, each bound to its own form's controls.

class TLabel;
class TRxClock;

// Switches the clock between its digital and analogue faces.
void switchClockFace(TRxClock& clock);

// Lets the user choose the database, then shows the name of the one in use, whatever was chosen.
void chooseDatabase(TLabel& databaseName);

// ZYQSYST's logo and about window, from the about button and at each activation.
void showLogo();
