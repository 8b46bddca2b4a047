// GUSTAMI, the book search.
#include "booksearch/Tselvanor.h"
#include "platform/controls/TApplication.h"

int main(int argc, char** argv) {
    // Comes first because the next lines work through the global Application.
    TApplication application(argc, argv);
    Application->setTitle("ZYQ_Livres");
    // Fills selvanor, which FormCreate reads.
    Application->CreateForm(selvanor);
    Application->Run();
    return 0;
}
