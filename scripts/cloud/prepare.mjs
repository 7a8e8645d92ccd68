// Waits until the backend answers, then creates the classes the application keeps, with the master
// key: clients may not create classes or add fields, and every class asks for a signed-in user.
// Reads PARSE_URL, PARSE_APP_ID and PARSE_MASTER_KEY from the environment; exits 1 on failure.
const url = process.env.PARSE_URL;
const headers = {
  "X-Parse-Application-Id": process.env.PARSE_APP_ID,
  "X-Parse-Master-Key": process.env.PARSE_MASTER_KEY,
  "Content-Type": "application/json",
};
const waitSeconds = Number(process.env.PARSE_WAIT_SECONDS || 60);

const signedIn = { requiresAuthentication: true };
const permissions = {
  find: signedIn, get: signedIn, count: signedIn, create: signedIn, update: signedIn, delete: signedIn,
  addField: {}, protectedFields: {},
};
const array = { type: "Array" };
const number = { type: "Number" };
const owner = { type: "Pointer", targetClass: "_User" };

const classes = {
  UserInfo: {
    user: owner, coin: number, tickets: number,
    userAccountCovers: array, userNoteCovers: array, userSystemTemplates: array, userNoteBgs: array,
    userNoteTags: array, userNoteLine: array, userNoteTape: array, userNotePen: array, unlockScenes: array,
    ownThings: array, ownAnimals: array, unlockAnimals: array, unlockThings: array, ownPetPacks: array,
    inventoryItems: array,
  },
  UserBooks: {
    user: owner, BookDatas: array, Colors: array, DefualtBook: number, Collects: array,
    customPassword: { type: "String" },
  },
};
// Anyone may sign up; nobody lists the users or adds fields to them.
const everyone = { "*": true };
const userPermissions = {
  find: signedIn, count: signedIn, get: everyone, create: everyone, update: everyone, delete: everyone,
  addField: {}, protectedFields: {},
};
const userFields = {
  DeviceId: { type: "String" },
  UserInfo: { type: "Pointer", targetClass: "UserInfo" },
  UserBooks: { type: "Pointer", targetClass: "UserBooks" },
};

async function call(method, path, body) {
  const response = await fetch(url + path, { method, headers, body: body && JSON.stringify(body) });
  const text = await response.text();
  if (!response.ok) throw new Error(`${method} ${path}: ${response.status} ${text}`);
  return text;
}

async function waitForHealth() {
  const deadline = Date.now() + waitSeconds * 1000;
  for (;;) {
    try {
      const response = await fetch(url + "/health");
      if (response.ok) return;
    } catch (e) {
      // not listening yet
    }
    if (Date.now() > deadline) throw new Error(`no answer from ${url}/health after ${waitSeconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

try {
  await waitForHealth();
  for (const [className, fields] of Object.entries(classes))
    await call("POST", `/schemas/${className}`, { className, fields, classLevelPermissions: permissions });
  await call("PUT", "/schemas/_User", { className: "_User", fields: userFields, classLevelPermissions: userPermissions });
} catch (e) {
  console.error(String(e.message || e));
  process.exit(1);
}
