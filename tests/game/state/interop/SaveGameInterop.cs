// Has the format's reference serializer write and read the save record, for the interop test.
//   write STATE.txt OUT.bin   serializes the state given as name=value lines
//   read IN.bin               deserializes and prints every field as name=value lines
//   library                   prints the library name the serializer writes for the record
// Ints are decimal, bools 0 or 1, floats the hexadecimal bits of the value.
using System;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
class SaveGameData {
    public int lastSavedAddress;
    public int lastSavedFish;
    public int quality;
    public int frameRate;
    public int frameValue;
    public int resValue;
    public float musicVol;
    public float sfxVol;
    public bool isFullscreen;
    public bool isVSync;
    public bool isPhotoSensitive;
    public bool isSpaceSensitive;
    public bool gotFreddi;
    public bool gotBoner;
    public bool gotBalls;
    public bool gotConvo;
    public bool gotFish;
    public bool gotCommon;
    public bool gotRare;
    public bool gotAll;
    public bool firstFish;
    public bool madeItToMannys;
    public bool hasLighter;
    public bool beatTheGame;
    public bool fishEnding;
    public int fishLevel;
    public bool stageOne;
    public bool stageTwo;
    public bool stageThree;
    public bool stageFour;
    public bool stageFive;
    public bool stageSix;
    public bool stageSeven;
    public bool stageEight;
    public bool stageNine;
    public bool stageTen;
    public bool stageEleven;
    public bool stageOneRare;
    public bool stageTwoRare;
    public bool stageThreeRare;
    public bool stageFourRare;
    public bool stageFiveRare;
    public bool stageSixRare;
    public bool stageSevenRare;
    public bool stageEightRare;
    public bool stageNineRare;
    public bool stageTenRare;
    public bool stageElevenRare;
}

// Files from our writer name our library; the record is the same whatever library it names.
class AnyLibrary : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
        return typeName == "SaveGameData" ? typeof(SaveGameData) : null;
    }
}

static class Interop {
    static FieldInfo[] Fields() {
        return typeof(SaveGameData).GetFields(BindingFlags.Public | BindingFlags.Instance);
    }

    static int Main(string[] args) {
        try {
            if (args[0] == "library") {
                Console.WriteLine(typeof(SaveGameData).Assembly.FullName);
            } else if (args[0] == "write") {
                var data = new SaveGameData();
                foreach (string line in File.ReadAllLines(args[1])) {
                    string[] pair = line.Split('=');
                    FieldInfo f = typeof(SaveGameData).GetField(pair[0]);
                    if (f.FieldType == typeof(int)) f.SetValue(data, int.Parse(pair[1]));
                    else if (f.FieldType == typeof(bool)) f.SetValue(data, pair[1] == "1");
                    else f.SetValue(data, BitConverter.ToSingle(BitConverter.GetBytes(Convert.ToUInt32(pair[1], 16)), 0));
                }
                using (var file = File.Create(args[2])) new BinaryFormatter().Serialize(file, data);
            } else if (args[0] == "read") {
                var formatter = new BinaryFormatter();
                formatter.Binder = new AnyLibrary();
                object read;
                using (var file = File.OpenRead(args[1])) read = formatter.Deserialize(file);
                var data = (SaveGameData)read;
                foreach (FieldInfo f in Fields()) {
                    object v = f.GetValue(data);
                    string text;
                    if (v is int) text = ((int)v).ToString();
                    else if (v is bool) text = (bool)v ? "1" : "0";
                    else text = "0x" + BitConverter.ToUInt32(BitConverter.GetBytes((float)v), 0).ToString("X8");
                    Console.WriteLine(f.Name + "=" + text);
                }
            }
            return 0;
        } catch (Exception e) {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }
}
