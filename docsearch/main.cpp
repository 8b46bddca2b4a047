// PLENTAVO, the document search.
#include "docsearch/TQuarmel.h"
#include "platform/controls/TApplication.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    // The title and the form are set up before Run, which holds the program until it ends.
    Application->setTitle("Z.Y.Q. Doc");
    Application->CreateForm(Quarmel);
    Application->Run();
    return 0;
}
