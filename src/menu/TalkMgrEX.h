// The dialogue of the extra chapter, with its four opponents (stand-in: nobody talks yet).
#pragma once
#include "TalkMgr.h"

class TalkMgrEX : public TalkMgr {
  public:
    using TalkMgr::TalkMgr;
    void startTalk() override { TalkMgr::startTalk(); }
};
