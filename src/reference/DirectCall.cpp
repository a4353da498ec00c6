#include "reference/DirectCall.h"

namespace vexa {

TDirectResult CallDirectly(TBusiForm& form, int functionId, const TFields& fields, int sendTimeout, int wait) {
    Pack(form.GetBiz2Packer(), fields);
    TK4CommDataPacker& envelope = form.GetCommPacker();
    envelope.SetFunction(functionId);
    envelope.SetTimeout(sendTimeout);
    envelope.SetBody(form.GetBiz2Packer().Buffer());

    IConnection& connection = form.GetComm();
    const int handle = connection.Send(envelope.Buffer(), sendTimeout);
    if (handle <= 0) return TDirectResult::NotSent;
    QByteArray reply;
    if (connection.Receive(handle, wait, reply) != 0) {
        connection.Abandon(handle);
        return TDirectResult::NoReply;
    }

    TK4CommDataUnpacker& answer = form.GetCommUnpacker();
    if (!answer.Open(reply)) return TDirectResult::Unreadable;
    form.GetBiz2Unpacker().Open(answer.Body());
    return answer.ReturnCode() == 0 ? TDirectResult::Succeeded : TDirectResult::Refused;
}

}  // namespace vexa
