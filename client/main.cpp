#include "client/startup.h"

int main(int argc, char** argv)
{
    return RunPanoptix(argc, argv);
}
